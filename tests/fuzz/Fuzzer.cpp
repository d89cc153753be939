// libFuzzer's entry points, for the target that BRIX_FUZZ_TARGET names. The last argument is the corpus folder.

#include <fmt/core.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Diagnostics.h"
#include "engine/device/Files.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutations.h"

using namespace brix;
using namespace brix::fuzz;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
// The linker's names for the two ends of the coverage counters.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace {

constexpr std::size_t kMostGrowth = 32;

FuzzTarget* target = nullptr;

void MutateBytes(std::string& bytes) {
    const std::size_t size = bytes.size();
    bytes.resize(size + kMostGrowth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

/// The child hands back what it has covered, as if the input had run here.
void RunInChildWithCoverage(const std::string& input) {
    static char* const counters = __start___sancov_cntrs;
    static const std::size_t size = __stop___sancov_cntrs - counters;
    static void* const shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (!RunInChild(*target, input, [] { std::memcpy(shared, counters, size); })) std::abort();
    std::memcpy(counters, shared, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* name = std::getenv("BRIX_FUZZ_TARGET");
    const auto found = std::ranges::find(Targets(), name ? name : "", &NamedTarget::name);
    if (found == Targets().end()) {
        for (const NamedTarget& known : Targets()) fmt::print("{}\n", known.name);
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    EngineLog::SetEnabled(false);
    target = found->make().release();

    // Given a file, the fuzzer only runs that input.
    const std::string corpus = (*argv)[*argc - 1];
    if (Files::Read(corpus)) return 0;
    int count = 0;
    for (const std::string& seed : target->Seeds())
        Files::WriteAtomically(fmt::format("{}/seed{}", corpus, ++count), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    target->RunsOnce() ? RunInChildWithCoverage(input) : target->Run(input);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomGenerator random(seed);
    // Blind changes seldom get past a parser, which only the quick targets can afford.
    if (!target->RunsOnce() && random.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string input(data, data + size);
    Mutate(input, random, MutateBytes);
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}
