// "korvanta-sim career" as a player runs it: a line a year, the same career for a seed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string out;
};

Result Sim(const std::string& arguments) {
    Result result;
    std::string command = KORVANTA_BIN_DIR "/korvanta-sim " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(CareerCommand, ALineAYearAndTheEnd) {
    Result r = Sim("career --seed 3 --months 36 --policy sensible");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Count(r.out, "  money "), 4); // the start and three new years
    EXPECT_NE(r.out.find("After 36 months: the months asked for are played"), std::string::npos)
        << r.out;
    EXPECT_EQ(Sim("career --seed 3 --months 36 --policy sensible").out, r.out);
}

TEST(CareerCommand, JsonHasEveryMonthAndItsMessages) {
    Result r = Sim("career --seed 5 --months 20 --policy random --json");
    ASSERT_EQ(r.status, 0);
    int months = Count(r.out, "{\"month\":");
    EXPECT_GE(months, 1);
    EXPECT_LE(months, 20);
    EXPECT_NE(r.out.find("\"monthsPlayed\":" + std::to_string(months)), std::string::npos);
    EXPECT_EQ(Count(r.out, "\"messages\":["), months);
}

TEST(CareerCommand, BadArgumentsAreRefused) {
    EXPECT_EQ(Sim("career --policy lucky").status, 2);
    EXPECT_EQ(Sim("career --months 0").status, 2);
    EXPECT_EQ(Sim("career --age 12").status, 2);
    EXPECT_EQ(Sim("career --wat").status, 2);
}
