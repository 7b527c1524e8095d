#pragma once

#include <QtGlobal>
#include <initializer_list>

namespace sonavex {

// Drive kinds; each position equals the platform's drive-type code.
enum ExcDrv { dtUnknown, dtNoDrive, dtFloppy, dtFixed, dtNetwork, dtCDROM, dtRAM };

// A set of drive kinds, one bit per kind.
class TExcDrv {
public:
    constexpr TExcDrv() = default;
    constexpr TExcDrv(std::initializer_list<ExcDrv> kinds)
    {
        for (ExcDrv kind : kinds)
            m_bits |= quint8(1u << kind);
    }
    constexpr bool contains(ExcDrv kind) const { return m_bits & (1u << kind); }
    constexpr TExcDrv &operator|=(ExcDrv kind)
    {
        m_bits |= quint8(1u << kind);
        return *this;
    }
    friend constexpr bool operator==(TExcDrv a, TExcDrv b) { return a.m_bits == b.m_bits; }

private:
    quint8 m_bits = 0;
};

} // namespace sonavex
