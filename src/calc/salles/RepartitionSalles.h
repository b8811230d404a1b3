#pragma once

// What a window uses to distribute the rooms of one room group: it asks the user to confirm,
// runs the room distributor on the group and the chosen weeks, then quietly applies, for
// every cluster the distributor did not assign, the remedy it found possible (taking back
// rooms already given, or splitting fractionable courses by calendar period) and says what
// it did. Runs on the user-interface thread; changes the base through the course service.

#include "calc/salles/ResumeCours.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/Mapping.h"
#include "school/types/DateEffet.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class TBaseViVur;
class TRepartiteurSalles;
struct IConfirmationAvecChoix;
struct IProgressable;
struct TypeSolutionLot;
enum class TypeGenreRessource : uint8_t;

enum TypeSolution : uint8_t {
    cRepartitionEffectuee,
    // Not run, or nothing changed.
    cRepartitionNonLancee,
    cRepartitionInterrompue,
    cRepartitionException
};

// What a split changes of a course: its weeks and its number of rooms on them.
struct TypeSignature {
    TypeDomaine Domaine;
    int32_t NbRcrsSalles = 0;

    static TypeSignature Create(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine);
    friend bool operator==(const TypeSignature &A, const TypeSignature &B) = default;
};

struct TypeDetailSolution {
    // One per relation taken back: StrHint the old room, StrSalles the new one.
    QList<TypeResumeCours> Reaffectations;
    TypeListeCardinal RcrsEnEchec;
    TypeEnsembleCardinal CoursFractionnes;
    // By course identifier, each split course's signature before the split.
    TMapping<uint32_t, TypeSignature> SignaturesAvantFractionnement =
        TMapping<uint32_t, TypeSignature>::CreateSimple();

    void Vider() { *this = TypeDetailSolution{}; }
    // EInvalidInsert "Combineur non fourni, doublons interdits" when both hold a signature of
    // the same course.
    void Cumuler(const TypeDetailSolution &AAutre);
    bool EstVide() const;
    // A course whose signature on ADomaine is back to the one before the split was not
    // really split: it leaves CoursFractionnes.
    void VerifierSignatures(const TBaseViVur &ABase, TypeDomaine ADomaine);
};

class TGuiRepartitionSalles {
public:
    // Switches the base's exclusive mode; false when refused.
    using TypeModeExclusif = std::function<bool(bool AExclusif, const QString &AOperation)>;

    // AConfirmation asks the user; without it no distribution ever runs. AModeExclusif
    // empty: the display engine's hook.
    TGuiRepartitionSalles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                          IProgressable *AProgress, IConfirmationAvecChoix *AConfirmation,
                          TypeModeExclusif AModeExclusif = {});
    // Unlocks the compaction a split locked, then recompacts the courses in every case.
    ~TGuiRepartitionSalles();
    TGuiRepartitionSalles(const TGuiRepartitionSalles &) = delete;
    TGuiRepartitionSalles &operator=(const TGuiRepartitionSalles &) = delete;

    // The distributor's refusals, and anything raised while preparing or confirming, go to
    // the caller. Changes validated before an interruption or an error stay.
    TypeSolution ChercherSolution(uint32_t AGroupeARepartir, TypeDomaine ADomaineTraitement,
                                  std::span<const uint32_t> ACalendriers,
                                  TypeGenreRessource AGenrePrioritaire, bool ASeulemementExtraits,
                                  TypeDetailSolution &ADetails);

private:
    bool Confirmer(TRepartiteurSalles &ARep, bool ASeulementExtraits);
    void ExclureNonExtraits(TRepartiteurSalles &ARep) const;
    TypeDetailSolution ResoudreEchecEnDouce(TRepartiteurSalles &ARep,
                                            const TypeSolutionLot &ASolution);
    TypeListeCardinal ChercherRcrsAReaffecter(TRepartiteurSalles &ARep,
                                              const TypeListeCardinal &ARcrsLot);
    // The new room of each relation taken back (0: none or several), in ANouvellesSalles.
    bool AppliquerReaffectation(TRepartiteurSalles &ARep, TypeListeCardinal &AReprises,
                                const TypeListeCardinal &ARcrsLot,
                                TCardinalDynArray &ANouvellesSalles);
    TypeDetailSolution Fractionner(TRepartiteurSalles &ARep, const TypeSolutionLot &ASolution);
    void Tracer(const QString &ALigne) const;

    TBaseViVur *FBase;
    TypeDateEffet FDateEffet;
    IProgressable *FProgress;
    IConfirmationAvecChoix *FConfirmation;
    TypeModeExclusif FModeExclusif;
    bool FCompactageVerrouille = false;
};
