#pragma once

#include "calc/coherence/EchecVerificateur.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"
#include "school/types/RessourceEx.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TBaseViVur;

// What the base coherence window shows for one failure of the analyser: the resource or
// course at fault (HTML, names escaped), one sentence in French, the durations in HTML, the
// suggested corrections, and what to extract into the displays. Read-only on the base.
class TInterpretationEchec {
public:
    // The interpretation of the failure's kind, owning it; nil for a missing failure, one
    // without diagnostics, or a kind that has none.
    static std::unique_ptr<TInterpretationEchec>
    CreerInterpretation(TBaseViVur &AXiBase, std::unique_ptr<TVerificateurEchecAcces> AEchec);

    TInterpretationEchec(TBaseViVur &AXiBase, std::unique_ptr<TVerificateurEchecAcces> AEchec);
    virtual ~TInterpretationEchec() = default;

    // 0 no service resource, 1 one, 2 two or more.
    virtual uint8_t ModeRessource() const;
    // The failure's diagnostics widened to whole families: two interpretations of the same
    // resource compare by it after a correction.
    virtual TypeDiagnostics GetClotureDiagnostics() const;
    virtual QString GetNomRessource() const;
    virtual QString GetDescription() const = 0;
    virtual QStringList GetSuggestions() const = 0;
    virtual QString GetDetailHTML() const;
    // The resources, by genre, and the courses the displays show for the failure.
    virtual TypeEnsembleRessourceEx RessourcesAExtraire() const;
    virtual TypeEnsembleCardinal CoursAExtraire() const;

    // 0 without a failure record (a group of courses).
    uint32_t GetNumeroRessourceAReverifier() const { return FEchec ? FEchec->FNumeroXi : 0; }
    // A checksum of the failure's identity (never of pointers or texts), so that the same
    // problem is recognised after a correction.
    uint32_t GetHash() const { return FEchec ? GetHash(*FEchec) : 0; }
    static uint32_t GetHash(const TVerificateurEchecAcces &AEchec);

    const TVerificateurEchecAcces &Echec() const { return *FEchec; }

    // The four French forms of a genre: subject, "of", plural subject, plural "of".
    static QString FormeNomRessource(TypeGenreRessource AGenre, int32_t AForme);
    // A charge counted in half places, as a duration text.
    QString DureeEnTexte(uint32_t ADemiPlaces) const;

    // The diagnostic families.
    static const TypeDiagnostics &FamilleOccupation();
    static const TypeDiagnostics &FamilleIndisponibilite();
    static const TypeDiagnostics &FamilleMaximaRessource();
    static const TypeDiagnostics &FamillePoidsPedagogiques();
    static const TypeDiagnostics &FamilleMatiere();
    static const TypeDiagnostics &FamilleDemiPension();

protected:
    TBaseViVur &FXiBase;
    std::unique_ptr<TVerificateurEchecAcces> FEchec;

    QString NomDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    QString LignePartiesDeClasse() const;
    QString Detail(uint32_t ANombreCours, const QString &AAPlacer, const QString &APlacable,
                   const QString &ANonPlacee) const;
    bool GrillesEnCycle() const;
    TypeVPresenceIndispo Presence() const {
        return TVerificateurEchecAcces::PresenceIndisponibilites(FEchec->FDiagnostics);
    }
    // The suggestions of the limits met, in the order of the maxima interpretation.
    void AjouterSuggestionsLimites(QStringList &AListe, const QString &AQui, bool AAvecQui) const;
};

class TInterpretationEchecSimpleOccupation : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    QString GetNomRessource() const override;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
    static QString PieceIndisponibilites(TypeVPresenceIndispo APresence);
};

class TInterpretationEchecSimpleMaxima : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    QString GetNomRessource() const override;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
};

class TInterpretationEchecCroiseOccupation : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
    // The line of the presence; empty without unavailabilities.
    QString LigneIndisponibilites() const;
};

class TInterpretationEchecCroiseMaxima : public TInterpretationEchecCroiseOccupation {
public:
    using TInterpretationEchecCroiseOccupation::TInterpretationEchecCroiseOccupation;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
};

class TInterpretationEchecCoursNonPlacable : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    QString GetNomRessource() const override;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
    QString GetDetailHTML() const override;
    TypeEnsembleRessourceEx RessourcesAExtraire() const override { return {}; }
    TypeEnsembleCardinal CoursAExtraire() const override;
};

class TInterpretationEchecMatiere : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    QString GetNomRessource() const override;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
    // The subjects of the failure, extracted with its resources and courses.
    TypeEnsembleCardinal MatieresAExtraire() const { return FEchec->FTabNumeroMatiere; }
};

// A group of courses sharing resources whose common free places are fewer than their total
// duration (durations in places). It has no failure record: hash and re-check are not asked.
class TInterpretationEchecDispoClique : public TInterpretationEchec {
public:
    TInterpretationEchecDispoClique(TBaseViVur &AXiBase, const TypeEnsembleCardinal &ACours,
                                    const TypeEnsembleRessourceEx &ARessourcesEx,
                                    TypeDomaine ADomaine, TypeGenrePeriode APeriode,
                                    uint32_t ADureeCharge, uint32_t ADureePlacable);
    uint8_t ModeRessource() const override { return 3; }
    TypeDiagnostics GetClotureDiagnostics() const override { return FamilleIndisponibilite(); }
    QString GetNomRessource() const override;
    QString GetDescription() const override;
    QStringList GetSuggestions() const override;
    QString GetDetailHTML() const override;
    TypeEnsembleRessourceEx RessourcesAExtraire() const override { return FRessourcesEx; }
    TypeEnsembleCardinal CoursAExtraire() const override { return FCours; }

private:
    TypeEnsembleCardinal FCours;
    TypeEnsembleRessourceEx FRessourcesEx;
    TypeDomaine FDomaine;
    TypeGenrePeriode FPeriode;
    uint32_t FDureeCharge;
    uint32_t FDureePlacable;
};
