#pragma once

#include "school/types/Note.h"

#include <cstdint>
#include <map>

class TXiNiveauDAcquisition;

// How many times each acquisition level was obtained, for one pupil.
class TInfosAcquisitions {
public:
    // A level not counted yet starts at 0.
    void Ajouter(uint32_t ANumeroNiveau, int32_t ANombre);
    int32_t GetNombre(uint32_t ANumeroNiveau) const;
    // The points of the levels that have points, each times its count; NoteVide when none
    // counts. ANbTotal receives the counts added up.
    TypeNote NbPointsTotaux(const TXiNiveauDAcquisition &ANiveaux, uint32_t &ANbTotal) const;
    // NoteVide when nothing with points is counted.
    TypeNote GetMoyenne(const TXiNiveauDAcquisition &ANiveaux) const;

private:
    std::map<uint32_t, int32_t> FNombres;
};
