#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// The kind of recipient a document of the lockers is delivered to.
enum TypeDestinataireDocsCasiers : uint8_t {
    DDC_Classe,
    DDC_Groupe,
    DDC_MaitreDeStage,
    DDC_Niveau,
    DDC_Personnel,
    DDC_Professeur
};
TAV_INFO_TYPE_ENUMERATION(TypeDestinataireDocsCasiers, u"DDC_Classe", u"DDC_Groupe",
                          u"DDC_MaitreDeStage", u"DDC_Niveau", u"DDC_Personnel", u"DDC_Professeur")

// The author genre of a recipient: individual recipients keep theirs, a class, a group or a
// level stands as a guardian.
constexpr TypeGenreIndividuAuteur
DestinataireVersGenreIndividuAuteur(TypeDestinataireDocsCasiers ADestinataire) {
    switch (ADestinataire) {
    case DDC_MaitreDeStage: return GIA_MaitreDeStage;
    case DDC_Personnel: return GIA_Personnel;
    case DDC_Professeur: return GIA_Professeur;
    default: return GIA_Responsable;
    }
}
// The recipient kind of a stored author genre: every genre without an individual recipient
// kind, a pupil's or a guardian's included, lands on a class.
constexpr TypeDestinataireDocsCasiers
GenreIndividuAuteurVersDestinataire(TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Personnel: return DDC_Personnel;
    case GIA_Professeur: return DDC_Professeur;
    case GIA_MaitreDeStage: return DDC_MaitreDeStage;
    default: return DDC_Classe;
    }
}
