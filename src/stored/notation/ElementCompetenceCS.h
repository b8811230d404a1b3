#pragma once

#include "school/notation/GenreElementCompetence.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <cstdint>

class TBaseViVur;

// One element of the competence framework (a stage, a pillar, a pillar's element, a
// competence or a sub-item) as the competence services pass it across a call: the genre, then
// the element's identifier in the table of its genre (so that it survives a different
// numbering on the other side), then two numbers carried unchanged. Read back in the school
// base the reading context gives ("BaseXi"); an identifier it does not know reads as 0.
class TElementCompetenceCS : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TElementCompetenceCS, TObjetSerialisable)
public:
    explicit TElementCompetenceCS(bool AAutoLiberer = true);
    TElementCompetenceCS(TBaseViVur *ABase, TypeGenreElementCompetence AGenre, uint32_t ANumero,
                         int32_t ANumeroSupplementaire1 = 0, int32_t ANumeroSupplementaire2 = 1);

    TBaseViVur *Base() const { return FBase; }
    TypeGenreElementCompetence Genre = tGEC_Palier;
    uint32_t Numero = 0;
    int32_t NumeroSupplementaire1 = 0;
    int32_t NumeroSupplementaire2 = 1;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    TBaseViVur *FBase = nullptr;
};

// The pillar service refuses an order below 1 with it; no message.
TAV_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable)
// The competence services refuse to change a read-only stage-pillar link with it, with
// MessageLectureSeuleRelationPalierPilierDeCompetence().
TAV_EXCEPTION_SERIALISABLE(EErreurLectureSeuleRelationPalierPilierDeCompetence,
                           EExceptionSerialisable)
// "La grille n'est pas modifiable".
QString MessageLectureSeuleRelationPalierPilierDeCompetence();

// Registers the three classes with the meta-information registry (from the layer's start-up).
void DeclarerElementCompetenceCS();
