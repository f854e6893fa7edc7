#include "posoutinfo.h"

// CObject itself is not copied: only the entry's own fields.
CPosOutInfo::CPosOutInfo(const CPosOutInfo& other)
    : CObject(),
      m_page(other.m_page),
      m_blockNo(other.m_blockNo),
      m_blockRect(other.m_blockRect),
      m_auto(other.m_auto),
      m_group(other.m_group) {}

CPosOutInfo& CPosOutInfo::operator=(const CPosOutInfo& other) {
    m_page = other.m_page;
    m_blockNo = other.m_blockNo;
    m_blockRect = other.m_blockRect;
    m_auto = other.m_auto;
    m_group = other.m_group;
    return *this;
}
