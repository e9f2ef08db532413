// Writes into a store for ever, acknowledging on stdout each write once it has returned, so the
// crash test can kill it at any moment and check that nothing acknowledged was lost.
//
// Usage: store_crash_writer <store file> <round> <seed>
// Output lines (each written with one write(2) after the operation returned):
//   open                       the store is open
//   S <i> <int|str>            single write i has returned
//   B <i> <n> <counter>        transaction i of n keys is about to start
//   T <i>                      transaction i has returned

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/store/SqliteStore.h"

namespace {

void Acknowledge(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::_Exit(2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 1;
    // stdout carries the acknowledgements only.
    spdlog::set_default_logger(spdlog::stderr_logger_st("writer"));
    const std::string round = argv[2];
    std::mt19937 random(static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));

    auto store = wr::SqliteStore::Open(argv[1]);
    if (!store->IsPersistent()) return 3;
    Acknowledge("open");
    int32_t counter = store->GetInt("counter");

    // Bounded so that a writer nobody kills still ends.
    for (int i = 0; i < 20000; ++i) {
        const unsigned pick = random() % 10;
        if (pick < 6) {
            const std::string key = "r" + round + "_s" + std::to_string(i);
            if (i % 2 == 0) {
                store->SetInt(key, i * 7 + 1);
                Acknowledge("S " + std::to_string(i) + " int");
            } else {
                store->SetString(key, "v" + std::to_string(i) + " \xC3\xBC");
                Acknowledge("S " + std::to_string(i) + " str");
            }
        } else if (pick < 9) {
            const int keys = 2 + static_cast<int>(random() % 5);
            const int32_t next = counter + 1;
            Acknowledge("B " + std::to_string(i) + " " + std::to_string(keys) + " " +
                        std::to_string(next));
            store->Transaction([&] {
                const std::string prefix = "r" + round + "_t" + std::to_string(i) + "_";
                for (int j = 0; j < keys / 2; ++j) store->SetInt(prefix + std::to_string(j), next);
                store->Transaction([&] {
                    for (int j = keys / 2; j < keys; ++j) {
                        store->SetInt(prefix + std::to_string(j), next);
                    }
                    store->SetInt("counter", store->GetInt("counter") + 1);
                });
            });
            counter = next;
            Acknowledge("T " + std::to_string(i));
        } else {
            store->Maintain();
        }
    }
    return 0;
}
