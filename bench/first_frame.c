/* Starts a program and prints its process id, the milliseconds from the start to its first
 * drawn frame (the first window it maps on $DISPLAY showing more than one colour), that window
 * and the CPU time in milliseconds the program had used by then, which a busy machine changes
 * less than the wall time. The program's output goes to /dev/null.
 * Usage: first_frame program [arguments]; the program keeps running after this ends. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* More than one colour on a grid of points across the window. */
static int drawn(Display* display, Window window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return 0;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long first = XGetPixel(image, 0, 0);
    int varied = 0;
    for (int y = 0; y < a.height && !varied; y += 7)
        for (int x = 0; x < a.width && !varied; x += 7) varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

/* CPU time of a process so far, from the scheduler's nanosecond counts of its threads (the tick
 * counts in /proc/PID/stat move in steps of 10 ms). A thread that ends takes its count with it,
 * so the counts are read every millisecond and the last one seen of every thread is kept. */
enum { most_threads = 256 };
static struct {
    long tid;
    double run_ns;
} threads[most_threads];
static int thread_count;

static void note_thread_times(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks) return;
    for (struct dirent* task; (task = readdir(tasks));) {
        if (task->d_name[0] == '.') continue;
        char stat_path[400];
        snprintf(stat_path, sizeof stat_path, "%s/%s/schedstat", path, task->d_name);
        FILE* stat = fopen(stat_path, "r");
        if (!stat) continue;  /* the thread has just ended */
        unsigned long long run_ns = 0;
        int read = fscanf(stat, "%llu", &run_ns);
        fclose(stat);
        if (read != 1) continue;
        long tid = atol(task->d_name);
        int i = 0;
        while (i < thread_count && threads[i].tid != tid) ++i;
        if (i == most_threads) continue;
        if (i == thread_count) threads[thread_count++].tid = tid;
        threads[i].run_ns = (double)run_ns;
    }
    closedir(tasks);
}

static double cpu_ms(void) {
    double total_ns = 0;
    for (int i = 0; i < thread_count; ++i) total_ns += threads[i].run_ns;
    return total_ns / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame program [arguments]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: no display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window window = 0;
    while (now_ms() - start < 20000) {
        while (!window && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) window = event.xmap.window;
        }
        note_thread_times(pid);
        if (window && drawn(display, window)) {
            double took = now_ms() - start;
            note_thread_times(pid);
            printf("%d %.0f %lu %.0f\n", (int)pid, took, (unsigned long)window, cpu_ms());
            return 0;
        }
        usleep(1000);
    }
    printf("%d -1 %lu -1\n", (int)pid, (unsigned long)window);
    return 1;
}
