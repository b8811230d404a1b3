/*
 * Counts acquisition levels and turns the counts into points and a mean. The points of a level are
 * not stored here: they are read from the levels' table at each call.
 */
#include "school/notation/InfosAcquisitions.h"

#include "school/notation/NiveauDAcquisition.h"

void TInfosAcquisitions::Ajouter(uint32_t ANumeroNiveau, int32_t ANombre) {
    FNombres[ANumeroNiveau] += ANombre;
}

int32_t TInfosAcquisitions::GetNombre(uint32_t ANumeroNiveau) const {
    // A search rather than operator[], which would insert a level that is merely asked about.
    const auto i = FNombres.find(ANumeroNiveau);
    return i == FNombres.end() ? 0 : i->second;
}

TypeNote TInfosAcquisitions::NbPointsTotaux(const TXiNiveauDAcquisition &ANiveaux,
                                            uint32_t &ANbTotal) const {
    ANbTotal = 0;
    TypeNote total = NoteVide;
    for (const auto &[niveau, nombre] : FNombres) {
        const TypeNote points = ANiveaux.GetNbPoints(niveau);
        if (!EstNoteNumerique(points) || nombre == 0) continue;
        ANbTotal += uint32_t(nombre);
        const TypeNote terme = points * nombre;
        // The first term replaces NoteVide instead of being added to it. Two levels at 10 points
        // and one at 4 give 24 over 3.
        total = EstNoteNumerique(total) ? total + terme : terme;
    }
    return total;
}

TypeNote TInfosAcquisitions::GetMoyenne(const TXiNiveauDAcquisition &ANiveaux) const {
    uint32_t nombre = 0;
    const TypeNote total = NbPointsTotaux(ANiveaux, nombre);
    if (!EstNoteNumerique(total) || nombre < 1) return NoteVide;
    return total / nombre;
}
