#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/services/EventLog.h"
#include "platform/services/OtlpExporter.h"

namespace wr {

class HttpClient;

/// The game's analytics: every event goes to the local event log first and, when the
/// deployment names a collector, to it too (OtlpExporter). Logging never waits: the log is a
/// local file and the collector is fed from the frame's Advance.
///
/// A runtime system, found with `runtime.GetSystem<Analytics>()`; main thread only. Flush
/// before the HTTP client goes (the game host does, at quitting).
class Analytics : public RuntimeSystem {
  public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// `client` is used only when `collectorUrl` is not empty; it must outlive this.
    Analytics(Clock& clock, std::filesystem::path logDir, HttpClient* client,
              const std::string& collectorUrl);

    /// Collection is on from the start; off, events are neither logged nor sent.
    void SetCollectionEnabled(bool enabled) { enabled_ = enabled; }
    void LogEvent(const std::string& name, Attributes attributes = {});

    void Advance(double gameDelta, double realDelta) override;
    /// Sends what is queued and waits for the collector at most `limit` (real time).
    void Flush(std::chrono::milliseconds limit);

    const EventLog& log() const { return log_; }
    /// nullptr when there is no collector.
    const OtlpExporter* exporter() const { return exporter_.get(); }

  private:
    Clock& clock_;
    EventLog log_;
    std::unique_ptr<OtlpExporter> exporter_;
    bool enabled_ = true;
};

}  // namespace wr
