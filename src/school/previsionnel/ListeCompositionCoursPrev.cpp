#include "school/previsionnel/ListeCompositionCoursPrev.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/socle/Exceptions.h"

#include <algorithm>

template class TypeListe<TypeCompositionCoursPrev>;

bool operator==(const TypeCompositionCoursPrev &A, const TypeCompositionCoursPrev &B) {
    return A.NombreCours == B.NombreCours &&
           DoublesEgaux(A.DureeCours.Valeur, B.DureeCours.Valeur) && A.Quinzaine == B.Quinzaine &&
           A.Dedoublement == B.Dedoublement;
}

bool operator<(const TypeCompositionCoursPrev &A, const TypeCompositionCoursPrev &B) {
    if (A.NombreCours != B.NombreCours) return A.NombreCours < B.NombreCours;
    if (const int32_t c = ComparerDoubles(A.DureeCours.Valeur, B.DureeCours.Valeur)) return c < 0;
    if (A.Quinzaine != B.Quinzaine) return B.Quinzaine;
    return !A.Dedoublement && B.Dedoublement;
}

void Grow(TypeListeCompositionCoursPrev &AListe, int32_t ALongueur) {
    if (ALongueur < 0) LeverErreurEtendue();
    // Through the list's own operations, so that its sort state follows: the storage is
    // replaced by one of the new length, then the count cut back.
    QList<TypeCompositionCoursPrev> lignes = AListe.Items();
    const int32_t nombre = std::min(AListe.Count(), ALongueur);
    lignes.resize(ALongueur);
    AListe.SetItems(lignes);
    AListe.SetCount(nombre);
}
