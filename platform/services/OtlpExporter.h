#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/EventRecord.h"

namespace wr {

class HttpClient;

/// Sends events to an OpenTelemetry collector as OTLP/HTTP JSON logs (POST <base>/v1/logs),
/// in batches, one at a time. The queue holds at most kQueueBound events: beyond that the
/// oldest go and are counted, and the count rides with the next batch (the scope attribute
/// "wobbleroot.dropped_events"). A batch that fails stays queued and is sent again after a
/// back-off that doubles from 1 s to 60 s of real time; nothing is lost while the queue holds.
///
/// Main thread only. The client must outlive the exporter's last Advance or Flush; answers
/// arriving after the exporter is gone are ignored.
class OtlpExporter {
  public:
    static constexpr size_t kQueueBound = 10000;
    static constexpr size_t kBatchSize = 500;
    static constexpr double kFirstBackoff = 1;  ///< seconds, real time
    static constexpr double kLastBackoff = 60;

    OtlpExporter(HttpClient& client, std::string collectorUrl);

    void Enqueue(EventRecord record);
    /// Moves the back-off on by `realDelta` seconds and sends the next batch when it is due.
    void Advance(double realDelta);
    /// Sends everything still queued and waits for the answer, at most `limit`.
    void Flush(std::chrono::milliseconds limit);

    size_t queued() const { return queue_.size(); }
    size_t dropped() const { return dropped_; }

    /// The OTLP JSON body of `records`, reporting `dropped` events lost before them.
    static std::string Batch(const std::vector<EventRecord>& records, size_t dropped);

  private:
    void Send(size_t count);

    HttpClient& client_;
    std::string endpoint_;
    std::deque<EventRecord> queue_;
    size_t dropped_ = 0;      ///< dropped and not yet reported
    size_t inFlight_ = 0;     ///< events at the queue's front in the batch being sent
    size_t droppedSent_ = 0;  ///< the drop count that batch reports
    bool sending_ = false;
    double wait_ = 0;  ///< seconds before the next try
    double backoff_ = kFirstBackoff;
    std::shared_ptr<OtlpExporter*> self_;  ///< answers find the exporter through this
};

}  // namespace wr
