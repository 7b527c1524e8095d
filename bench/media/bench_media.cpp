// Media layer against a plain GStreamer playbin doing the same work (audio
// into a clock-synchronised sink, video into a BGRx appsink), in one run:
//  - open to first position report, for a WAV, an MP3 and an MPEG video;
//  - CPU time per second of playback of the MPEG video.
// Under X11 (tests/e2e/under_x.sh bench_media), also video in a shown window: the layer on each
// of its drawing paths against a bare playbin with its own X video sink,
// playing a 640x360 clip.
// Goal: the layer within 1.2x of the plain pipeline on each.
#include "platform/media/engine/FrameVideoOutput.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/engine/GstPtr.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/media/engine/OverlayVideoOutput.h"

#include "MediaFixtures.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <gst/app/gstappsink.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

using namespace sonavex::media;

namespace {

MediaFixtures *fixtures = nullptr;
std::map<std::string, double> figures; // name -> figure, for the ratios printed at the end

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The plain pipeline the layer is measured against. Like an open followed by
// play, it prerolls first, so that the length is known, unless `direct`.
// Video goes into an appsink unless `videoSink` names another sink, which
// then works as it does by itself (an X sink opens its own window).
class PlainPlaybin {
public:
    explicit PlainPlaybin(const QString &path, bool direct = false, const char *videoSink = nullptr)
    {
        m_pipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("playbin", nullptr))));
        GCharPtr uri(gst_filename_to_uri(path.toLocal8Bit().constData(), nullptr));
        GstElement *audio = gst_element_factory_make(audioOutputAvailable() ? "autoaudiosink" : "fakesink", nullptr);
        if (!audioOutputAvailable())
            g_object_set(audio, "sync", TRUE, nullptr);
        GstElement *video = gst_element_factory_make(videoSink ? videoSink : "appsink", nullptr);
        if (!videoSink) {
            CapsPtr caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr));
            g_object_set(video, "caps", caps.get(), "sync", TRUE, "max-buffers", 1u, "drop", TRUE, nullptr);
            GstAppSinkCallbacks callbacks{};
            callbacks.new_preroll = [](GstAppSink *sink, gpointer) {
                return consume(gst_app_sink_pull_preroll(sink));
            };
            callbacks.new_sample = [](GstAppSink *sink, gpointer) { return consume(gst_app_sink_pull_sample(sink)); };
            gst_app_sink_set_callbacks(GST_APP_SINK(video), &callbacks, nullptr, nullptr);
        }
        g_object_set(m_pipeline.get(), "uri", uri.get(), "audio-sink", audio, "video-sink", video, nullptr);
        if (!direct) {
            gst_element_set_state(m_pipeline.get(), GST_STATE_PAUSED);
            BusPtr bus(gst_element_get_bus(m_pipeline.get()));
            MessagePtr done(gst_bus_timed_pop_filtered(bus.get(), 5 * GST_SECOND,
                                                       GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
            gint64 duration = -1;
            gst_element_query_duration(m_pipeline.get(), GST_FORMAT_TIME, &duration);
        }
        gst_element_set_state(m_pipeline.get(), GST_STATE_PLAYING);
    }
    ~PlainPlaybin() { gst_element_set_state(m_pipeline.get(), GST_STATE_NULL); }

    qint64 position() const
    {
        gint64 position = -1;
        gst_element_query_position(m_pipeline.get(), GST_FORMAT_TIME, &position);
        return position;
    }
    bool ended() const
    {
        BusPtr bus(gst_element_get_bus(m_pipeline.get()));
        MessagePtr message(gst_bus_pop_filtered(bus.get(), GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
        return message != nullptr;
    }

private:
    // Takes each frame as an application would: pulled and mapped.
    static GstFlowReturn consume(GstSample *raw)
    {
        SamplePtr sample(raw);
        GstMapInfo map;
        if (sample && gst_buffer_map(gst_sample_get_buffer(sample.get()), &map, GST_MAP_READ))
            gst_buffer_unmap(gst_sample_get_buffer(sample.get()), &map);
        return GST_FLOW_OK;
    }

    ElementPtr m_pipeline;
};

// Polls `done` every `pauseUs` while running the event loop.
template<typename Done>
void spinUntil(Done done, unsigned long pauseUs = 200)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(pauseUs);
    }
}

// Playback is polled as a player's position display does, only a little faster.
constexpr unsigned long PlaybackPollUs = 20000;

// The median resists the outliers of a busy machine better than the mean.
void recordMedian(const std::string &name, std::vector<double> times)
{
    if (times.empty())
        return;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    figures[name] = times[times.size() / 2];
}

// Time from open to the first position report, in ms.
double layerOpenToPosition(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    GstMediaDevice device;
    if (device.open(path, QString()) || device.play())
        return -1;
    spinUntil([&] { return device.position() > 0; });
    return double(clock.nsecsElapsed()) / 1e6;
}

double playbinOpenToPosition(const QString &path, bool direct)
{
    QElapsedTimer clock;
    clock.start();
    PlainPlaybin pipeline(path, direct);
    // The first report in whole milliseconds, as the layer gives positions.
    spinUntil([&] { return pipeline.position() >= 1000000; });
    return double(clock.nsecsElapsed()) / 1e6;
}

// The three ways take turns, so that a busy machine weighs on each alike.
void BM_OpenToPosition(benchmark::State &state, const char *file)
{
    const QString path = fixtures->path(QString::fromLatin1(file));
    std::vector<double> layer, plain, direct;
    for (auto _ : state) {
        layer.push_back(layerOpenToPosition(path));
        plain.push_back(playbinOpenToPosition(path, false));
        direct.push_back(playbinOpenToPosition(path, true));
    }
    recordMedian(std::string("open ") + file + " layer", layer);
    recordMedian(std::string("open ") + file + " playbin", plain);
    recordMedian(std::string("open ") + file + " direct", direct);
    state.counters["layer_ms"] = figures[std::string("open ") + file + " layer"];
    state.counters["playbin_ms"] = figures[std::string("open ") + file + " playbin"];
}

// CPU seconds per second of playback; with `painted`, the frames are also
// drawn into a window, work the plain pipeline does not do.
void BM_CpuPerSecond_Layer(benchmark::State &state, bool painted)
{
    QWidget window;
    window.resize(400, 320);
    window.show();
    double ratio = 0;
    for (auto _ : state) {
        GstMediaDevice device(std::make_unique<FrameVideoOutput>());
        device.setDisplayWindow(painted ? &window : nullptr);
        if (device.open(fixtures->path(QStringLiteral("clip.mpg")), QString()) || device.play())
            state.SkipWithError("open failed");
        const double cpu = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        spinUntil([&] { return device.position() == device.length(); }, PlaybackPollUs);
        ratio = (cpuSeconds() - cpu) / (double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_s_per_s"] = ratio;
    figures[painted ? "cpu mpg painted layer" : "cpu mpg layer"] = ratio;
}

void BM_CpuPerSecond_Playbin(benchmark::State &state)
{
    double ratio = 0;
    for (auto _ : state) {
        PlainPlaybin pipeline(fixtures->path(QStringLiteral("clip.mpg")));
        spinUntil([&] { return pipeline.position() > 0; });
        const double cpu = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        spinUntil([&] { return pipeline.position() < 0 || pipeline.ended(); }, PlaybackPollUs);
        ratio = (cpuSeconds() - cpu) / (double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_s_per_s"] = ratio;
    figures["cpu mpg playbin"] = ratio;
}

// Under X11: CPU seconds per second of playback of a 640x360 clip, from the
// first position report to the end. The three ways take turns.
constexpr const char *WideClip = "wide.avi";

double cpuPerSecondUntil(const std::function<bool()> &started, const std::function<bool()> &ended)
{
    spinUntil(started);
    const double cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    spinUntil(ended, PlaybackPollUs);
    return (cpuSeconds() - cpu) / (double(clock.nsecsElapsed()) / 1e9);
}

double windowCpuPerSecond(std::unique_ptr<VideoOutput> output)
{
    QWidget window;
    window.resize(640, 360);
    window.show();
    GstMediaDevice device(std::move(output));
    device.setDisplayWindow(&window);
    if (device.open(fixtures->path(QLatin1String(WideClip)), QString()) || device.setDisplayRect(QRect())
        || device.play())
        return -1;
    return cpuPerSecondUntil([&] { return device.position() > 0; },
                             [&] { return device.position() == device.length(); });
}

double bareCpuPerSecond()
{
    PlainPlaybin pipeline(fixtures->path(QLatin1String(WideClip)), false, x11VideoSink());
    return cpuPerSecondUntil([&] { return pipeline.position() > 0; },
                             [&] { return pipeline.position() < 0 || pipeline.ended(); });
}

// The figure each iteration reports as its time is the CPU seconds it
// spent per second of playback.
void BM_CpuPerSecond_Window(benchmark::State &state, const std::function<double()> &play)
{
    for (auto _ : state) {
        const double cpu = play();
        if (cpu < 0)
            state.SkipWithError("open failed");
        state.SetIterationTime(std::max(cpu, 0.0));
    }
}

// Prints the window figures of RatioReporter beside the bare playbin.
void printWindowSummary(const RatioReporter::Times &times)
{
    const auto figure = [&times](const char *name) {
        const std::string prefix = std::string("CpuPerSecond/window/") + name + "/";
        for (const auto &[benchmark, time] : times)
            if (benchmark.rfind(prefix, 0) == 0)
                return time;
        return 0.0;
    };
    const double bare = figure("bare");
    if (bare <= 0)
        return;
    printf("\nVideo in a shown window, 640x360 (CPU s per s of playback; goal: at most 1.20x)\n");
    printf("  %-34s %8.4f\n", (std::string("bare playbin into its own ") + x11VideoSink()).c_str(), bare);
    for (const auto &[name, what] : {std::pair{"overlay", "layer, sink into our window"},
                                     std::pair{"painted", "layer, frames painted by Qt"}}) {
        if (figure(name) > 0)
            printf("  %-34s %8.4f  ratio %.2fx\n", what, figure(name), figure(name) / bare);
    }
}

// 640x360 at 25 frames a second for 6 s, Motion JPEG in AVI: quick to make.
bool makeWideClip(const MediaFixtures &made)
{
    QProcess gst;
    gst.start(QStringLiteral("gst-launch-1.0"),
              QProcess::splitCommand(QStringLiteral("-q videotestsrc num-buffers=150 pattern=ball ! "
                                                    "video/x-raw,width=640,height=360,framerate=25/1 ! videoconvert ! "
                                                    "jpegenc ! avimux ! filesink location=%1")
                                         .arg(made.path(QLatin1String(WideClip)))));
    return gst.waitForFinished(60000) && gst.exitStatus() == QProcess::NormalExit && gst.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MediaFixtures made;
    if (!made.ready() || !ensureGstreamer()) {
        fprintf(stderr, "bench_media: cannot make the media fixtures\n");
        return 1;
    }
    fixtures = &made;

    for (const char *file : {"tone.wav", "tone.mp3", "clip.mpg"}) {
        benchmark::RegisterBenchmark((std::string("OpenToPosition/") + file).c_str(), BM_OpenToPosition, file)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("CpuPerSecond/playbin/clip.mpg", BM_CpuPerSecond_Playbin)->Iterations(2);
    benchmark::RegisterBenchmark("CpuPerSecond/layer/clip.mpg", BM_CpuPerSecond_Layer, false)->Iterations(2);
    benchmark::RegisterBenchmark("CpuPerSecond/layer-painted/clip.mpg", BM_CpuPerSecond_Layer, true)->Iterations(2);
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb") && x11VideoSink();
    if (onX11 && makeWideClip(made)) {
        const std::pair<const char *, std::function<double()>> ways[] = {
            {"bare", bareCpuPerSecond},
            {"overlay", [] { return windowCpuPerSecond(std::make_unique<OverlayVideoOutput>(x11VideoSink())); }},
            {"painted", [] { return windowCpuPerSecond(std::make_unique<FrameVideoOutput>()); }}};
        for (const auto &[name, play] : ways)
            benchmark::RegisterBenchmark((std::string("CpuPerSecond/window/") + name).c_str(),
                                         BM_CpuPerSecond_Window, play)
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
    } else
        fprintf(stderr, "bench_media: not on X11 with an X video sink: no figures for video in a window\n");
    // Load the plugins before anything is measured.
    {
        PlainPlaybin warm(made.path(QStringLiteral("clip.mpg")));
        spinUntil([&] { return warm.position() > 0; });
    }
    RatioReporter reporter(printWindowSummary);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Only what ran (a --benchmark_filter may leave some out).
    const auto figure = [](const std::string &name) { return figures.count(name) ? figures[name] : 0.0; };
    printf("\nLayer against plain playbin (medians in ms, CPU in s/s; goal: at most 1.20x)\n");
    for (const char *what : {"open tone.wav", "open tone.mp3", "open clip.mpg", "cpu mpg"}) {
        const double layer = figure(std::string(what) + " layer");
        const double plain = figure(std::string(what) + " playbin");
        if (layer > 0 && plain > 0)
            printf("  %-14s layer %8.3f  playbin %8.3f  ratio %.2fx\n", what, layer, plain, layer / plain);
    }
    for (const char *what : {"open tone.wav", "open tone.mp3", "open clip.mpg"}) {
        if (figure(std::string(what) + " direct") > 0)
            printf("  %-14s (playbin straight to playing, no length before play: %.3f)\n", what,
                   figure(std::string(what) + " direct"));
    }
    const double painted = figure("cpu mpg painted layer");
    const double plain = figure("cpu mpg playbin");
    if (painted > 0 && plain > 0)
        printf("  %-14s layer %8.3f  (frames painted into a window; ratio %.2fx)\n", "cpu mpg", painted,
               painted / plain);
    return 0;
}
