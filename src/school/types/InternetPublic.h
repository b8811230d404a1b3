/*
 * Declares the one-byte kinds of public, registers their names for serialisation and defines the
 * set type that combines several of them.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kinds of public an item published on the Internet is meant for.
enum TypeGenreInternetPublic : uint8_t {
    InternetPublic_Classe,
    InternetPublic_Groupe,
    // The ordinals differ from those of TypeGenreInternetIndividu, where the teacher is 0 and not
    // 2, so a cast between the two enumerations changes the meaning.
    InternetPublic_Professeur,
    InternetPublic_Parent,
    InternetPublic_Eleve,
    InternetPublic_MaitreDeStage,
    InternetPublic_Inspecteur,
    InternetPublic_Personnel
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreInternetPublic, u"InternetPublic_Classe",
                          u"InternetPublic_Groupe", u"InternetPublic_Professeur",
                          u"InternetPublic_Parent", u"InternetPublic_Eleve",
                          u"InternetPublic_MaitreDeStage", u"InternetPublic_Inspecteur",
                          u"InternetPublic_Personnel")

using TypeListeInternetPublics =
    TEnsembleDe<TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Personnel>;
