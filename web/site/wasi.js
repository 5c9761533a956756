// The little of WASI that the game's module asks for: its lines on the console (or on a
// terminal's streams), the clock, random bytes, and the end of a command. Anything else is
// refused as a system without files would refuse it. The page and korvane-verify share it.
const ERRNO_BADF = 8, ERRNO_NOSYS = 52;

export class Exit extends Error {
    constructor(code) { super(`exit ${code}`); this.code = code; }
}

export function wasiImports(getMemory, { write = (fd, text) => (fd === 2 ? console.error : console.log)(text.replace(/\n$/, '')), args = [] } = {}) {
    const view = () => new DataView(getMemory().buffer);
    const bytes = (pointer, length) => new Uint8Array(getMemory().buffer, pointer, length);
    const encoder = new TextEncoder(), decoder = new TextDecoder();
    const argBytes = args.map(a => encoder.encode(a + '\0'));
    const pending = { 1: '', 2: '' };
    const calls = {
        fd_write(fd, iovs, count, written) {
            if (fd !== 1 && fd !== 2) return ERRNO_BADF;
            let total = 0;
            for (let i = 0; i < count; ++i) {
                const at = view().getUint32(iovs + 8 * i, true), length = view().getUint32(iovs + 8 * i + 4, true);
                pending[fd] += decoder.decode(bytes(at, length), { stream: true });
                total += length;
            }
            // Whole lines go out; the rest waits for its end.
            const end = pending[fd].lastIndexOf('\n');
            if (end >= 0) {
                write(fd, pending[fd].slice(0, end + 1));
                pending[fd] = pending[fd].slice(end + 1);
            }
            view().setUint32(written, total, true);
            return 0;
        },
        clock_time_get(id, precision, time) {
            const ns = id === 0 ? BigInt(Date.now()) * 1000000n : BigInt(Math.round(performance.now() * 1e6));
            view().setBigUint64(time, ns, true);
            return 0;
        },
        random_get(pointer, length) {
            crypto.getRandomValues(bytes(pointer, length));
            return 0;
        },
        args_sizes_get(count, size) {
            view().setUint32(count, argBytes.length, true);
            view().setUint32(size, argBytes.reduce((n, a) => n + a.length, 0), true);
            return 0;
        },
        args_get(pointers, buffer) {
            for (const [i, a] of argBytes.entries()) {
                view().setUint32(pointers + 4 * i, buffer, true);
                bytes(buffer, a.length).set(a);
                buffer += a.length;
            }
            return 0;
        },
        environ_sizes_get(count, size) {
            view().setUint32(count, 0, true);
            view().setUint32(size, 0, true);
            return 0;
        },
        environ_get() { return 0; },
        fd_prestat_get() { return ERRNO_BADF; },
        fd_close() { return 0; },
        proc_exit(code) {
            for (const fd of [1, 2]) if (pending[fd]) write(fd, pending[fd]);
            throw new Exit(code);
        },
    };
    return new Proxy(calls, { get: (target, name) => target[name] ?? (() => ERRNO_NOSYS) });
}
