#include "postprocessing_cache.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>

namespace {

// Memory for the kept pictures beside the input's copy: five pictures of the 1 MP preview.
constexpr size_t kPictureBudgetBytes = size_t(32) << 20;

long long g_maxPixels = 4'200'000;

// Set as the program starts, before any thread of its own.
const std::thread::id g_startThread = std::this_thread::get_id();

} // namespace

long long CChainCache::MaxPixels() { return g_maxPixels; }
void CChainCache::SetMaxPixels(long long pixels) { g_maxPixels = pixels; }

CChainCache* CChainCache::Of(bool preview) {
    static CChainCache working, thumbnails;
    if (std::this_thread::get_id() != g_startThread)
        return nullptr;
    return preview ? &thumbnails : &working;
}

CChainCache::SPicture* CChainCache::find(int index) {
    for (SPicture& picture : m_Pictures)
        if (picture.index == index)
            return &picture;
    return nullptr;
}

void CChainCache::forgetFrom(int index) {
    for (SPicture& picture : m_Pictures)
        if (picture.index >= index)
            picture.index = -1;
}

int CChainCache::Begin(const QByteArray& state, const std::vector<QByteArray>& operators,
                       unsigned short* buffer, QSize size, int* seed) {
    m_Keep.clear();
    const long long pixels = (long long)size.width() * size.height();
    if (!buffer || size.width() < 1 || size.height() < 1 || pixels > g_maxPixels) {
        Clear();
        return 0;
    }
    if (size != m_Size) {
        Clear();
        m_Size = size;
    }
    const size_t bytes = pictureValues() * sizeof(unsigned short);
    const int count = int(operators.size());
    int resume = 0;
    if (m_Input && state == m_State && std::memcmp(m_Input.get(), buffer, bytes) == 0) {
        // A picture kept at the input of operator j was made by the operators in front of j; it holds
        // while those are unchanged, that is up to the first operator that differs.
        const int common = int(std::min(operators.size(), m_Operators.size()));
        int first = 0;
        while (first < common && operators[size_t(first)] == m_Operators[size_t(first)])
            ++first;
        forgetFrom(first + 1);
        // One changed row is the row the user works on, and its input is worth keeping; a stack that differs
        // in more rows or in its length is another look, whose inputs are kept as those of a first run.
        int changed = 0;
        for (int i = first; i < common; ++i)
            changed += operators[size_t(i)] != m_Operators[size_t(i)];
        if (count != int(m_Operators.size()) || changed > 1)
            m_iEdited = -1;
        else if (first < count)
            m_iEdited = first;
        for (const SPicture& picture : m_Pictures)
            if (picture.index > resume)
                resume = picture.index;
        if (resume > 0) {
            const SPicture* start = find(resume);
            std::memcpy(buffer, start->pixels.get(), bytes);
            *seed = start->seed;
        }
    } else {
        forgetFrom(0);
        if (!m_Input)
            m_Input.reset(new (std::nothrow) unsigned short[pictureValues()]);
        if (!m_Input) {
            Clear();
            return 0;
        }
        std::memcpy(m_Input.get(), buffer, bytes);
        m_State = state;
    }
    m_Operators = operators;

    // The edited row's input first, then the stack's output (a film type or mood after the stack changes
    // nothing before it), then the inputs in stack order, as many as the budget holds. While the user
    // works on one row the inputs behind it change with every move: copying them each time would cost
    // more than it spares, so they are kept only while no row has been edited yet.
    const size_t budget = std::max<size_t>(1, kPictureBudgetBytes / bytes);
    const auto want = [this, count, budget](int index) {
        if (index >= 1 && index <= count && m_Keep.size() < budget &&
            std::find(m_Keep.begin(), m_Keep.end(), index) == m_Keep.end())
            m_Keep.push_back(index);
    };
    want(m_iEdited);
    want(count);
    for (int i = 1; i < (m_iEdited >= 0 ? m_iEdited : count); ++i)
        want(i);
    return resume;
}

bool CChainCache::Keeps(int index) const {
    return std::find(m_Keep.begin(), m_Keep.end(), index) != m_Keep.end();
}

void CChainCache::Keep(int index, const unsigned short* buffer, int seed) {
    if (!m_Input || !Keeps(index))
        return;
    SPicture* picture = find(index);
    // Otherwise a free block, a new one within the budget, or the block of a picture this run does not
    // want.
    for (size_t i = 0; !picture && i < m_Pictures.size(); ++i)
        if (m_Pictures[i].index < 0)
            picture = &m_Pictures[i];
    if (!picture && m_Pictures.size() < m_Keep.size()) {
        m_Pictures.emplace_back();
        picture = &m_Pictures.back();
    }
    for (size_t i = 0; !picture && i < m_Pictures.size(); ++i)
        if (!Keeps(m_Pictures[i].index))
            picture = &m_Pictures[i];
    if (!picture)
        return;
    if (!picture->pixels)
        picture->pixels.reset(new (std::nothrow) unsigned short[pictureValues()]);
    if (!picture->pixels) {
        picture->index = -1;
        return;
    }
    std::memcpy(picture->pixels.get(), buffer, pictureValues() * sizeof(unsigned short));
    picture->index = index;
    picture->seed = seed;
}

void CChainCache::Trim() {
    const int output = int(m_Operators.size());
    m_Pictures.erase(std::remove_if(m_Pictures.begin(), m_Pictures.end(),
                                    [output](const SPicture& picture) {
                                        return picture.index != output || !picture.pixels;
                                    }),
                     m_Pictures.end());
}

void CChainCache::Clear() {
    m_State.clear();
    m_Operators.clear();
    m_Size = QSize();
    m_Input.reset();
    m_Pictures.clear();
    m_Keep.clear();
    m_iEdited = -1;
}
