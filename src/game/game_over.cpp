#include "game/game_over.h"

#include "core/sound.h"
#include "field/grid.h"
#include "field/inflation.h"
#include "game/game_states.h"

namespace {

void redraw_field(FieldState& field, GameSurfaces& surfaces) {
    field.redraw_whole = 1;
    redraw_cells(field, surfaces);
}

// Every full balloon of the field, column by column from the bottom up, in random order.
void collect_full_balloons(GameWorld& w) {
    w.over.over_count = 0;
    w.over.over_released = 0;
    std::vector<BurstRecord> pool;
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            int32_t code = w.field.grid[r][c];
            if (is_full(code)) {
                pool.push_back(BurstRecord{c, r, code});
                w.over.over_count += 1;
            }
        }
    w.over.over_list.clear();
    while (!pool.empty()) {
        auto i = size_t(draw_below(w.draws(), int32_t(pool.size())));
        w.over.over_list.push_back(pool[i]);
        pool.erase(pool.begin() + std::ptrdiff_t(i));
    }
    w.over.over_index = 0;
}

// Clears the overflow row so that the slide spreads emptiness down from the top.
void end_bursting(GameWorld& w) {
    for (int32_t c = 1; c <= 7; ++c) w.field.grid[11][c] = cell_empty;
    redraw_field(w.field, w.surfaces);
    w.over.over_step = 0;
    w.over.over_mode = OverMode::sliding;
    play_sound(w.sound_out(), Sound::game_over);
}

void burst_step(GameWorld& w) {
    if (w.over.over_released >= w.over.over_count) {
        end_bursting(w);
        return;
    }
    if (w.over.over_step == 0) {
        if (w.over.over_index < w.over.over_count) {
            w.over.over_index += 1;
            const BurstRecord& taken = w.over.over_list[size_t(w.over.over_index - 1)];
            w.over.over_pipe[1] = taken;
            w.field.grid[taken.row][taken.column] = cell_empty;
        }
        w.over.over_step = 1;
    } else {
        advance_burst_pipeline(w.over, w.field, w.surfaces, w.sound_out());
        w.over.over_step = 0;
    }
}

void slide_step(GameWorld& w) {
    // Reads the whole picture before writing it 11 pixels lower; the top strip stays.
    blt_fast(w.surfaces.field, 0, 11, w.surfaces.field, Rect{0, 0, 231, 363}, Copy::opaque);
    w.over.over_step += 11;
    if (w.over.over_step != 330) return;
    return_to_idle(w);
    show_result_picture(w.over, w.compose);
}

// Slot 1 holds the whole balloon, slot 2 the splitting one, slot 3 the scattered pieces.
void draw_burst_picture(GameSurfaces& surfaces, int32_t slot, const BurstRecord& b) {
    BurstPicture p = burst_picture(slot, b.code / 10, b.column, b.row);
    blt_fast(surfaces.field, p.x, p.y, surfaces.sprites, p.src, Copy::keyed);
}
}  // namespace

void advance_burst_pipeline(GameOverState& over, FieldState& field, GameSurfaces& surfaces, SoundOut sound) {
    if (over.over_step != 1) return;
    // Balloons already taken show as empty cells.
    redraw_field(field, surfaces);
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (over.over_pipe[slot].code != 0) draw_burst_picture(surfaces, slot, over.over_pipe[slot]);
    if (over.over_pipe[3].code != 0) {
        over.over_released += 1;
        play_sound(sound, over.over_released == over.over_count ? Sound::pan : Sound::pan2);
    }
    over.over_pipe[3] = over.over_pipe[2];
    over.over_pipe[2] = over.over_pipe[1];
    over.over_pipe[1] = BurstRecord{};
}

void game_over_step(GameWorld& w) {
    switch (w.over.over_mode) {
        case OverMode::collect:
            collect_full_balloons(w);
            // A field without full balloons ends like the bursts do, so the loss still sounds.
            if (w.over.over_count == 0) {
                end_bursting(w);
            } else {
                w.over.over_mode = OverMode::bursting;
            }
            break;
        case OverMode::bursting: burst_step(w); break;
        case OverMode::sliding: slide_step(w); break;
        default: break;
    }
}
