// CSaveDocument's view of unsaved edits: the values a save would write, compared with those last
// loaded or written. Values are compared, not keystrokes: an edit typed back is no edit.
#include "SaveDocument.h"

CSaveValues CSaveDocument::TakeValues() const
{
    CSaveValues values;
    values.m_headerFlag = m_headerFlag;
    values.m_records.push_back(m_player);
    for (int position = 1; position <= m_companionCount; ++position)
    {
        values.m_records.push_back(m_companions[size_t(position)]);
    }
    return values;
}

int CSaveDocument::CurrentPosition() const
{
    for (int position = 1; position <= m_companionCount; ++position)
    {
        if (m_current == &m_companions[size_t(position)])
        {
            return position;
        }
    }
    return 0;
}

bool CSaveDocument::HasUnsavedEdits(const CSaveValues& values) const
{
    if (!IsLoaded())
    {
        return false;
    }
    const std::vector<CCharacterRecord>& saved = m_savedValues.m_records;
    if (values.m_headerFlag != m_savedValues.m_headerFlag || values.m_records.size() != saved.size())
    {
        return true;
    }
    for (size_t position = 0; position < saved.size(); ++position)
    {
        if (!WritesSameValues(values.m_records[position], saved[position]))
        {
            return true;
        }
    }
    return false;
}
