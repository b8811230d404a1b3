#pragma once

#include "stored/contrats/ServicesTablesObsoletes.h"
#include "stored/tables/NetTableObsolete.h"

#include "school/types/Note.h"

#include <cstdint>

// "MASQUENOTE", from 26 to below 27: the masks of pupils' marks, each of which becomes the
// mark's value.
struct TypeNetMasqueNoteAvant27_0_0 {
    uint32_t Ident;
    uint32_t IdentNoteDEleve;
    TypeNote Masque;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMasqueNoteAvant27_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentNoteDEleve), TAV_CHAMP(Masque))

class TNetMasqueNoteAvant27_0_0
    : public TNetTableObsoleteServiceVuz<TypeNetMasqueNoteAvant27_0_0,
                                         IModificationValeurNoteDEleve> {
    TAV_CLASSE(TNetMasqueNoteAvant27_0_0, TNetViVur)
public:
    explicit TNetMasqueNoteAvant27_0_0(const TParametresNetXi &AParametres)
        : TNetTableObsoleteServiceVuz(AParametres, "IModificationValeurNoteDEleve") {}

    // The mark value a mask stands for, by its bits: the two masked absences counted as zero,
    // anything else no mark.
    static TypeNote ValeurDuMasque(TypeNote AMasque);

protected:
    // Only a mark found is changed; a refusal is reported and the reading goes on.
    void Transmettre(TPtr<IErreur> &AErreurs, const TypeNetMasqueNoteAvant27_0_0 &ANet) override;
};

// From 26 to below 27, minimum 22.
struct TInstanciateurMasqueNoteAvant27 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
