#pragma once

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <map>

// A father's multi-occurrence rooms (or equipment) must be held as many times as its
// children use them at once; the check counts, per resource and cycle of the calculation,
// the occurrences the father lacks (children of week A and week B counted apart), and the
// correction adds the missing relations. On the articles of the course table.
class TVerificateurNombreDOccurenceRessourceDeCoursPere : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNombreDOccurenceRessourceDeCoursPere, TVerificationArticleVuz)
public:
    // AGenre: Salle or Materiel.
    explicit TVerificateurNombreDOccurenceRessourceDeCoursPere(TypeGenreRessource AGenre);

    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

    // The occurrences missing on each cycle (index cycle - 1), per resource, from the last test.
    const std::map<uint32_t, TypeIntegerParCycle> &OccurencesRessource() const {
        return FOccurencesRessource;
    }

private:
    TypeGenreRessource FGenre;
    std::map<uint32_t, TypeIntegerParCycle> FOccurencesRessource;

    void Compter(uint32_t APere);
};

// The father lacks occurrences of its rooms and, then, of its equipment (the equipment is
// examined only when the rooms lack some).
bool CousPereManqueOccurrencesRessource(TBaseViVur &ABase, uint32_t ACours);
