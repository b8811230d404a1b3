#pragma once

#include "school/cours/Cours.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>

class TBaseViVur;

// Where a copy of a lesson would fit inside its complex course, and what the lesson shares.
struct TypePossibilitesSeance {
    TypeEtatCours Etat = TypeEtatCours(0);
    // Relative to the father; the places per cycle when nothing is free.
    uint32_t PlaceLibre = 0;
    // Consecutive free places from PlaceLibre, at most the lesson's duration.
    uint32_t DureeLibre = 0;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    // Another lesson of the father has the lesson's teacher.
    bool AvecSeanceSoeur = false;
    // The lesson has classes, class parts or rooms of its own, or another subject.
    bool AvecRessourcesPropres = false;
};

// Whether two courses meet in time: two placed courses whose places and weeks meet, or two
// unplaced lessons of one father whose relative places meet on weeks that are not one A and
// the other B. A placed and an unplaced course never meet.
class TChevauchementCours {
public:
    // The records' own states; a lesson's place is taken relative to its father's.
    static bool Existe(const TBaseViVur &ABase, const TypeCours &A, const TypeCours &B);
    // False when either course is missing; a lesson answers its father's state.
    static bool Existe(const TBaseViVur &ABase, uint32_t ACoursA, uint32_t ACoursB);

    // The free spot of a copy of the lesson on ADomaine, as the duplication needs it.
    static TypePossibilitesSeance PlaceLibrePourDuplicata(TBaseViVur &ABase,
                                                          const TypeDateEffet &ADateEffet,
                                                          uint32_t ASeance,
                                                          const TypeDomaine &ADomaine);
};

// The first place of the father's span, from its first, where a one-place copy of the lesson
// on ADomaine meets nothing in the way (collective, brothers, simple normal and history
// courses, an illegal remainder, outside the grid), and how far the copy could stretch from
// there. Week kinds tried, for a father on weeks A and B: AB, then A and B where the searched
// weeks of the lesson have such weeks; otherwise the lesson's own. A lesson without a
// teacher, or whose father is missing, finds nothing. The base is left as it was; table
// notices are held meanwhile.
TypePossibilitesSeance PossibilitesSeance(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                          uint32_t ASeance, const TypeDomaine &ADomaine);
