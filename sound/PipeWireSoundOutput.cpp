#include "sound/PipeWireSoundOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

namespace tonvista {
namespace {

constexpr int SampleRate = 48000;
constexpr int Channels = 2;
// 256 frames, 5.3 ms: the graph runs in periods this short when nothing else there asks for longer.
// Half of it still plays cleanly with real-time priority, but drops periods on a busy machine without.
constexpr const char* Latency = "256/48000";
// A server that has taken the connection and not answered for this long is taken for stopped. The
// window's own deadline is shorter and says so first; this one only frees the worker.
constexpr int AnswerSeconds = 10;

// PipeWire's own messages would go to stderr; the outcome explains a failure in the caption.
void InitPipeWire()
{
    static std::once_flag once;
    std::call_once(once, [] {
        pw_init(nullptr, nullptr);
        pw_log_set_level(SPA_LOG_LEVEL_NONE);
    });
}

}  // namespace

// The thread loop and all that runs on it. Every member is touched with the loop locked, or from
// the loop's threads.
struct PipeWireSoundOutput::Connection {
    PipeWireSoundOutput::RenderFunction render = nullptr;
    void* renderData = nullptr;

    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_registry* registry = nullptr;
    pw_stream* stream = nullptr;
    spa_hook coreListener{};
    spa_hook registryListener{};
    spa_hook streamListener{};

    int syncSeq = -1;
    bool synced = false;
    bool hasSink = false;
    bool failed = false;
    std::string failure;
    pw_stream_state state = PW_STREAM_STATE_UNCONNECTED;

    ~Connection()
    {
        if (loop == nullptr) return;
        // The real-time thread renders no more once the stream is gone; the loop ends after it.
        pw_thread_loop_lock(loop);
        if (stream != nullptr) pw_stream_destroy(stream);
        if (registry != nullptr) {
            spa_hook_remove(&registryListener);
            pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
        }
        if (core != nullptr) {
            spa_hook_remove(&coreListener);
            pw_core_disconnect(core);
        }
        if (context != nullptr) pw_context_destroy(context);
        pw_thread_loop_unlock(loop);
        pw_thread_loop_stop(loop);
        pw_thread_loop_destroy(loop);
    }

    // Waits on the locked loop until done() holds, the server fails, or the deadline passes.
    template <class Done>
    bool WaitFor(const timespec& deadline, Done done)
    {
        while (!done() && !failed) {
            if (pw_thread_loop_timed_wait_full(loop, const_cast<timespec*>(&deadline)) == -ETIMEDOUT) return done();
        }
        return done();
    }

    static void CoreDone(void* data, uint32_t id, int seq)
    {
        auto* self = static_cast<Connection*>(data);
        if (id == PW_ID_CORE && seq == self->syncSeq) {
            self->synced = true;
            pw_thread_loop_signal(self->loop, false);
        }
    }

    static void CoreError(void* data, uint32_t id, int, int res, const char* message)
    {
        auto* self = static_cast<Connection*>(data);
        if (id != PW_ID_CORE) return;
        self->failed = true;
        self->failure = message != nullptr && *message != '\0' ? message : std::strerror(-res);
        pw_thread_loop_signal(self->loop, false);
    }

    static void Global(void* data, uint32_t, uint32_t, const char* type, uint32_t, const spa_dict* props)
    {
        auto* self = static_cast<Connection*>(data);
        if (props == nullptr || std::strcmp(type, PW_TYPE_INTERFACE_Node) != 0) return;
        const char* mediaClass = spa_dict_lookup(props, PW_KEY_MEDIA_CLASS);
        if (mediaClass != nullptr && std::strcmp(mediaClass, "Audio/Sink") == 0) self->hasSink = true;
    }

    static void StateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error)
    {
        auto* self = static_cast<Connection*>(data);
        self->state = state;
        if (state == PW_STREAM_STATE_ERROR) {
            self->failed = true;
            self->failure = error != nullptr ? error : "the stream failed";
        }
        pw_thread_loop_signal(self->loop, false);
    }

    // PipeWire's real-time thread asks for the next period.
    static void Process(void* data)
    {
        auto* self = static_cast<Connection*>(data);
        pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
        if (buffer == nullptr) return;
        spa_buffer* planes = buffer->buffer;
        if (planes->n_datas < Channels || planes->datas[0].data == nullptr || planes->datas[1].data == nullptr) {
            pw_stream_queue_buffer(self->stream, buffer);
            return;
        }
        std::uint32_t frames = std::min(planes->datas[0].maxsize, planes->datas[1].maxsize) / sizeof(float);
        if (buffer->requested != 0 && buffer->requested < frames) frames = std::uint32_t(buffer->requested);
        self->render(self->renderData, int(frames), static_cast<float*>(planes->datas[0].data),
                     static_cast<float*>(planes->datas[1].data));
        for (std::uint32_t i = 0; i < Channels; ++i) {
            planes->datas[i].chunk->offset = 0;
            planes->datas[i].chunk->stride = sizeof(float);
            planes->datas[i].chunk->size = frames * sizeof(float);
        }
        pw_stream_queue_buffer(self->stream, buffer);
    }
};

PipeWireSoundOutput::PipeWireSoundOutput(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

PipeWireSoundOutput::~PipeWireSoundOutput() = default;

// PipeWire's interface macros are written in GNU C, with statement expressions and compound literals.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-statement-expression"
#pragma clang diagnostic ignored "-Wc99-extensions"
#endif
PipeWireSoundOutput::Outcome PipeWireSoundOutput::Open(RenderFunction render, void* data,
                                                       std::unique_ptr<PipeWireSoundOutput>& output, std::string& error)
{
    // What PipeWire calls back on the loop's threads.
    static const pw_core_events CoreEvents = [] {
        pw_core_events events{};
        events.version = PW_VERSION_CORE_EVENTS;
        events.done = &Connection::CoreDone;
        events.error = &Connection::CoreError;
        return events;
    }();
    static const pw_registry_events RegistryEvents = [] {
        pw_registry_events events{};
        events.version = PW_VERSION_REGISTRY_EVENTS;
        events.global = &Connection::Global;
        return events;
    }();
    static const pw_stream_events StreamEvents = [] {
        pw_stream_events events{};
        events.version = PW_VERSION_STREAM_EVENTS;
        events.state_changed = &Connection::StateChanged;
        events.process = &Connection::Process;
        return events;
    }();

    InitPipeWire();
    auto c = std::make_unique<Connection>();
    c->render = render;
    c->renderData = data;
    c->loop = pw_thread_loop_new("tonvista-pipewire", nullptr);
    if (c->loop == nullptr || pw_thread_loop_start(c->loop) != 0) {
        error = "PipeWire: cannot start its loop";
        return Outcome::NotHere;
    }
    pw_thread_loop_lock(c->loop);
    // Unlocks the loop, whatever the outcome, before the connection goes or is kept.
    const auto done = [&](Outcome outcome, std::string why) {
        pw_thread_loop_unlock(c->loop);
        if (outcome == Outcome::Open)
            output.reset(new PipeWireSoundOutput(std::move(c)));
        else
            error = "PipeWire: " + why;
        return outcome;
    };

    // The client configuration that raises the stream's thread to real-time priority where the
    // system allows it: at periods this short, a thread that waits for a busy core misses some.
    c->context = pw_context_new(pw_thread_loop_get_loop(c->loop),
                                pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
    if (c->context == nullptr) return done(Outcome::NotHere, std::strerror(errno));
    c->core = pw_context_connect(c->context, nullptr, 0);
    if (c->core == nullptr) return done(Outcome::NotHere, std::strerror(errno));
    pw_core_add_listener(c->core, &c->coreListener, &CoreEvents, c.get());

    timespec deadline{};
    pw_thread_loop_get_time(c->loop, &deadline, std::int64_t(AnswerSeconds) * SPA_NSEC_PER_SEC);

    // The server's nodes, up to the answer of a round trip: PipeWire is the desktop's sound server
    // when it has a sink to play into.
    c->registry = pw_core_get_registry(c->core, PW_VERSION_REGISTRY, 0);
    pw_registry_add_listener(c->registry, &c->registryListener, &RegistryEvents, c.get());
    c->syncSeq = pw_core_sync(c->core, PW_ID_CORE, 0);
    if (!c->WaitFor(deadline, [&] { return c->synced; }))
        return done(c->failed ? Outcome::NotHere : Outcome::NotAnswering,
                    c->failed ? c->failure : "the server does not answer");
    if (!c->hasSink) return done(Outcome::NotHere, "no sink to play into");

    pw_properties* props =
        pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Music",
                          PW_KEY_APP_NAME, "Tonvista", PW_KEY_NODE_NAME, "tonvista", PW_KEY_NODE_DESCRIPTION,
                          "Tonvista", PW_KEY_NODE_LATENCY, Latency, nullptr);
    c->stream = pw_stream_new(c->core, "Tonvista", props);
    if (c->stream == nullptr) return done(Outcome::NotHere, std::strerror(errno));
    pw_stream_add_listener(c->stream, &c->streamListener, &StreamEvents, c.get());

    std::uint8_t space[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(space, sizeof space);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32P;
    info.rate = SampleRate;
    info.channels = Channels;
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags =
        pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (const int res = pw_stream_connect(c->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1); res < 0)
        return done(Outcome::NotHere, std::strerror(-res));
    // Open once the stream runs: the first phrase then starts at the next period.
    if (!c->WaitFor(deadline, [&] { return c->state == PW_STREAM_STATE_STREAMING; }))
        return done(c->failed ? Outcome::NotHere : Outcome::NotAnswering,
                    c->failed ? c->failure : "the stream did not start");
    return done(Outcome::Open, {});
}
#pragma GCC diagnostic pop

}  // namespace tonvista
