#pragma once

#include "data/verification/CorrecteurArticle.h"

#include "school/eleves/GenreAuthentifiant.h"

// A lost login of a person: the person's service gives a new initial login of the field's
// kind (the school software's for "NumeroAuthentifiant", the digital workspace's for
// "NumeroAuthentifiantENT"); any other field is left as it is, without text. A refusal
// becomes the corrector's "impossible" text; a base without the service reports it absent.
class TCorrecteurAuthentifiantInitial : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurAuthentifiantInitial, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;

protected:
    // Asks the service; false with AAbsent set when the base has none.
    virtual bool Affecter(uint32_t ANumero, TypeGenreAuthentifiant AGenre,
                          TPtr<IErreur> &AAbsent) = 0;
};
