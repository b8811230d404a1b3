#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

class TListeChainesObjets;

// The shape a class or a teacher wishes for its timetable days. Ordinals are the stored
// values and the objects of the pick list.
enum TypePrefAmenagementOptim : uint8_t {
    paoAucune,
    paoMatin,
    paoAprem,
    paoRepartir,
    paoCondenser
};
TAV_INFO_TYPE_ENUMERATION(TypePrefAmenagementOptim, u"paoAucune", u"paoMatin", u"paoAprem",
                          u"paoRepartir", u"paoCondenser")

class TMethodesPrefsOptim {
public:
    TMethodesPrefsOptim() = delete;
    // Empty for a value outside the enumeration.
    static QString Libelle(TypePrefAmenagementOptim APreference);
    // Replaces the list's lines by the five labels in order, each carrying its ordinal.
    static void GetListeLibelles(TListeChainesObjets &AListe);
};
