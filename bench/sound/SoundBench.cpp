// The sound's figures: loading the sample set, rendering speed as a multiple of real time, and,
// with a sound server (bench/sound/run starts a private one), the time from F5 to the first audible
// sample in the output's callback and to its arrival at the server's sink.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <pulse/simple.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "sound/Pitches.h"
#include "sound/SampleSet.h"
#include "sound/Sound.h"
#include "sound/Synthesizer.h"
#include "ui/Unit1.h"

using namespace tonvista;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

void Report(const char* what, const std::vector<double>& values, const char* unit)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("%-62s median %8.2f %s (%.2f-%.2f, %zu runs)\n", what, Median(values), unit, *low, *high,
                values.size());
}

void SampleSetLoad()
{
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        const std::unique_ptr<Synthesizer> synth(TonvistaCreateSynthesizer());
        std::string error;
        if (!synth->LoadSampleSet(DefaultSampleSet, error)) {
            std::printf("sample set: %s\n", error.c_str());
            return;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Report("synthesizer with the sample set loaded", ms, "ms");
}

void RenderSpeed()
{
    const std::unique_ptr<Synthesizer> synth(TonvistaCreateSynthesizer());
    std::string error;
    if (!synth->LoadSampleSet(DefaultSampleSet, error)) return;
    const RowNotes dominant = SoundingNotes("  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|", 0, 24);
    std::vector<double> speed;
    constexpr int Block = 64;
    constexpr int Seconds = 4;
    float left[Block], right[Block];
    for (int run = 0; run < 5; ++run) {
        synth->Play(RunPhrase(dominant, true));
        const auto start = Clock::now();
        for (int frames = 0; frames < Seconds * Synthesizer::SampleRate; frames += Block)
            synth->Render(Block, left, right);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        speed.push_back(Seconds / seconds);
    }
    Report("rendering a run of 13 notes, 64-frame blocks", speed, "x real time");
}

// Reads the sink's monitor in 5 ms fragments and notes when the first loud one arrives.
class SinkListener {
public:
    bool Start()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 48000, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = Fragment * sizeof(float);
        int error = 0;
        stream_ = pa_simple_new(nullptr, "tonvista-bench", PA_STREAM_RECORD, "auto_null.monitor", "monitor", &spec,
                                nullptr, &attr, &error);
        if (stream_ == nullptr) return false;
        thread_ = std::thread([this] { Listen(); });
        return true;
    }

    ~SinkListener()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (stream_ != nullptr) pa_simple_free(stream_);
    }

    void Arm(Clock::time_point playedAt)
    {
        playedAt_ = playedAt;
        latencyMs_ = -1.0;
        armed_ = true;
    }
    double LatencyMs() const { return latencyMs_; }
    // Whether nothing loud has arrived for the last ms milliseconds: the last note and its reverb
    // have died away.
    bool QuietFor(int ms) const
    {
        return Clock::now() - Clock::time_point(Clock::duration(lastLoud_.load())) > std::chrono::milliseconds(ms);
    }

private:
    static constexpr int Fragment = 240;
    static constexpr float Loud = 1e-3f;

    void Listen()
    {
        float samples[Fragment];
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream_, samples, sizeof samples, &error) < 0) return;
            if (!std::any_of(samples, samples + Fragment, [](float s) { return std::fabs(s) > Loud; })) continue;
            lastLoud_ = Clock::now().time_since_epoch().count();
            if (armed_) {
                armed_ = false;
                latencyMs_ = std::chrono::duration<double, std::milli>(Clock::now() - playedAt_).count();
            }
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> armed_{false};
    std::atomic<double> latencyMs_{-1.0};
    std::atomic<Clock::rep> lastLoud_{0};
    Clock::time_point playedAt_;
};

void Wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// F5 in the first field of the real window, up to the first audible sample in the output's callback
// and to its arrival at the sink. Each press waits until the one before has died away.
void KeyLatency()
{
    SinkListener sink;
    if (!sink.Start()) {
        std::printf("no sound server: start the benchmark with bench/sound/run for the key latencies\n");
        return;
    }
    TForm1 form;
    form.show();
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("ECh1"));
    auto* sound = form.findChild<Sound*>(QStringLiteral("Sound"));
    field->setFocus();
    field->setText(QStringLiteral("A"));
    // The first press loads the synthesizer's library and the sample set and opens the output.
    const Clock::time_point first = Clock::now();
    QTest::keyClick(field, Qt::Key_F5);
    for (int i = 0; i < 250 && !sound->LastOnset(); ++i) Wait(2);
    if (!sound->LastOnset()) {
        std::printf("the sound output did not open: %s\n", qPrintable(form.windowTitle()));
        return;
    }
    Report("first F5, output still closed, to its first audible sample",
           {std::chrono::duration<double, std::milli>(*sound->LastOnset() - first).count()}, "ms");
    std::vector<double> callback, atSink;
    for (int i = 0; i < 15; ++i) {
        for (int w = 0; w < 250 && !sink.QuietFor(300); ++w) Wait(20);
        const Clock::time_point pressed = Clock::now();
        sink.Arm(pressed);
        QTest::keyClick(field, Qt::Key_F5);
        Wait(300);
        if (const auto onset = sound->LastOnset())
            callback.push_back(std::chrono::duration<double, std::milli>(*onset - pressed).count());
        if (sink.LatencyMs() >= 0) atSink.push_back(sink.LatencyMs());
        sound->Play({});  // silence at once, so that the next press starts from quiet
    }
    Report("F5 to the first audible sample in the output's callback", callback, "ms");
    Report("F5 to the sound at the sink (5 ms fragments)", atSink, "ms");
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SampleSetLoad();
    RenderSpeed();
    KeyLatency();
    return 0;
}
