#pragma once

// The reasons a parent-teacher meeting cannot be placed, and the analysers that prove it
// before the solver searches. A reason's fixed-size form, kept in the meeting's RaisonEchec,
// is four bytes from the lowest: kind, resource kind, gap flag, 0.

#include "calc/rencontres/AnalyseurEchec.h"

#include "school/agenda/IndisponibiliteRencontre.h"

#include <cstdint>
#include <memory>

class TBaseViVur;

enum TypeGenreRaisonEchecRencontre : uint8_t {
    RaisonAucune = 0,
    RaisonToutEssaye = 1,
    RaisonSaturation = 2,
    RaisonIndispoCroisee = 3,
};

class TRaisonEchecRencontre : public TRaisonEchec {
public:
    explicit TRaisonEchecRencontre(TBaseViVur &ABase) : FBase(ABase) {}
    // Nil for no reason (kind 0); a kind this version does not know reads as the generic
    // "Aucune solution trouvée".
    static std::unique_ptr<TRaisonEchecRencontre> CreerParLectureTailleFixe(TBaseViVur &ABase,
                                                                            uint32_t ACode);

protected:
    TBaseViVur &FBase;
};

class TRaisonEchecRencontreToutEssaye : public TRaisonEchecRencontre {
public:
    using TRaisonEchecRencontre::TRaisonEchecRencontre;
    QString GetDescription() const override;
    void EcrireTailleFixe(uint32_t &ACode) const override;
};

// A person has fewer free places in the session than the length of his meetings.
class TRaisonEchecRencontreParSaturation : public TRaisonEchecRencontre {
public:
    // AGenreRessource: 0 a teacher, 1 a guardian, any other a resource.
    TRaisonEchecRencontreParSaturation(TBaseViVur &ABase, uint8_t AGenreRessource,
                                       uint32_t ANumeroRessource, bool AAvecInterRencontres);
    QString GetDescription() const override;
    // The resource number is not kept: it reads back as 0.
    void EcrireTailleFixe(uint32_t &ACode) const override;

    uint8_t GenreRessource;
    uint32_t NumeroRessource;
    // The load exceeds the free places only with the gaps between meetings.
    bool AvecInterRencontres;
};

class TRaisonEchecRencontreParIndispoCroisee : public TRaisonEchecRencontre {
public:
    using TRaisonEchecRencontre::TRaisonEchecRencontre;
    QString GetDescription() const override;
    void EcrireTailleFixe(uint32_t &ACode) const override;
};

class TAnalyseurEchecRencontre : public TAnalyseurEchec {
public:
    explicit TAnalyseurEchecRencontre(TBaseViVur &ABase) : FBase(ABase) {}

protected:
    TBaseViVur &FBase;
};

// The meeting's teacher, then each guardian: the session's free places for him against the
// length of his meetings to hold there (the analysed one and his placed ones), then against
// that length with the session's gap between each two.
class TAnalyseurEchecRencontreParSaturation : public TAnalyseurEchecRencontre {
public:
    using TAnalyseurEchecRencontre::TAnalyseurEchecRencontre;
    bool LancerAnalyse(uint32_t ARencontre) override;
};

// No run of free places as long as the meeting in the session once the unavailabilities of
// the session, the teacher, every guardian and the meeting are put together.
class TAnalyseurEchecRencontreParIndispoCroisee : public TAnalyseurEchecRencontre {
public:
    using TAnalyseurEchecRencontre::TAnalyseurEchecRencontre;
    bool LancerAnalyse(uint32_t ARencontre) override;
};

// The solver's analyser: saturation, then crossed unavailabilities.
std::unique_ptr<TAnalyseurEchec> CreerAnalyseurEchecRencontre(TBaseViVur &ABase);
