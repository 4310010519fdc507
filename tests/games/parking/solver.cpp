/*
 * Finds a shortest solution by a breadth-first search over packed positions. What stays fixed
 * about a car is kept in its Lane, so a position needs nothing but the offsets. The search packs
 * the starting offsets, takes positions in the order they were found, has forEachMove produce
 * their successors, and follows the links back as soon as car 0 stands at offset 0.
 */
#include "games/parking/solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace parking {
namespace {

constexpr int side = 7;

/// Three bits a car: its first cell along its lane, from 0. That holds up to 21 cars.
using Position = std::uint64_t;
/// A bit a cell.
using Cells = std::uint64_t;

int offsetIn(Position position, int car) {
    return int(position >> 3 * car & 7);
}

Position withOffset(Position position, int car, int offset) {
    // The offset is widened before the shift, since an int has no room for the bits of the later
    // cars.
    return (position & ~(Position{7} << 3 * car)) | Position(offset) << 3 * car;
}

struct Lane {
    int start = 0;
    /// What the car covers at each offset that it can have.
    std::vector<Cells> covers;

    explicit Lane(const Car& car) : covers(side - car.length() + 1) {
        const bool vertical = car.axis() == Axis::Vertical;
        const auto [column, row] = car.centre();
        const int lane = (vertical ? column : row) / 2;
        // The centre counts in half cells: a car of length 2 on cells 1 and 2 has its centre at 4
        // and starts at (4 - 2) / 2 = 1.
        start = ((vertical ? row : column) - car.length()) / 2;
        for (int offset = 0; offset < int(covers.size()); ++offset) {
            for (int cell = offset; cell < offset + car.length(); ++cell)
                covers[offset] |= Cells{1} << (vertical ? cell * side + lane : lane * side + cell);
        }
    }
};

void forEachMove(const std::vector<Lane>& lanes, Position position, const auto& visit) {
    Cells taken = 0;
    for (int car = 0; car < int(lanes.size()); ++car) taken |= lanes[car].covers[offsetIn(position, car)];
    for (int car = 0; car < int(lanes.size()); ++car) {
        const auto& covers = lanes[car].covers;
        const int from = offsetIn(position, car);
        // Without its own cells, or a car would block itself wherever its old and new places
        // overlap.
        const Cells others = taken & ~covers[from];
        for (const int way : {-1, 1}) {
            // A slide of any length is one move. It ends at the first offset that is blocked, so
            // no car jumps over another.
            for (int to = from + way; to >= 0 && to < int(covers.size()) && !(covers[to] & others); to += way)
                visit(Move{car, to - from}, withOffset(position, car, to));
        }
    }
}

}  // namespace

std::optional<std::vector<Move>> solve(std::span<const Car> cars) {
    const std::vector<Lane> lanes(cars.begin(), cars.end());
    Position start = 0;
    for (int car = 0; car < int(lanes.size()); ++car) start = withOffset(start, car, lanes[car].start);

    struct Step {
        Position position;
        std::size_t previous;
        Move move;
    };
    std::vector<Step> steps{{start}};
    std::unordered_set<Position> seen{start};
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (offsetIn(steps[at].position, 0) == 0) {
            std::vector<Move> moves;
            // Step 0 is the start and has no move, so the walk back ends there. A start that is
            // already solved gives an empty list, not nullopt.
            for (; at != 0; at = steps[at].previous) moves.push_back(steps[at].move);
            std::ranges::reverse(moves);
            return moves;
        }
        // The position is passed by value, because push_back may reallocate the steps while the
        // moves are still being visited.
        forEachMove(lanes, steps[at].position, [&](Move move, Position next) {
            if (seen.insert(next).second) steps.push_back({next, at, move});
        });
    }
    return std::nullopt;
}

}  // namespace parking
