#pragma once

// Why a course cannot take each place of the cycle grid, as the calculation answers: the
// reasons of the course itself and, apart, those of each of its resources, each with the
// places (by day) where it holds. A secondary container of the courses: frozen in a
// document, the diagnostics of a course are compared later with what the calculation gives.

#include "services/infobase/ConteneurCours.h"
#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/types/Diagnostic.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class TDiagnostics;

// The calculation has its own kinds of diagnostic under the same name: the document's live in
// namespace InfoBase.
namespace InfoBase {

// The kinds of reason, also the element names. The last twelve are the calculation
// diagnostics that share no kind with another, each a kind of its own named after it.
enum class TypeGenreDiagnostic : uint8_t {
    Aucun,
    VoeuCours,
    VoeuRessource,
    RepartitionQuinzaine,
    MaximumHoraireRessource,
    PlageHoraireGarantie,
    DemiJourneeTravaillee,
    SuccessionMatiere,
    OrdreHebdo,
    MatieresIncompatibles,
    Recreation,
    MaximumHoraireMatiere,
    IndisponibiliteSouple,
    PoidsPedagogiques,
    SitesIncompatibles,
    DemiPensionPasDeService,
    DemiPensionPasDeServiceSeul,
    DemiPensionMaximaDepasses,
    IndisponibiliteCours,
    IndisponibiliteRessource,
    ChoixSemaineCours,
    IndisponibiliteDureRessource,
    PicOccupation,
    OccupeCoursPrioritaire,
    Occupe,
    OccupeVerrouilleDure,
    OccupeVerrouilleSouple,
    OccupeProtege,
    GroupeSature,
    EspacementCours,
    Reutilisable,
    VerrouilleDure,
    ProblemeSurSalle,
    PeriodeCloturee,
    IndisponibiliteEtablissement,
    HorsGrille,
    JoursEcourtesGarantis,
    AbsenceRessource,
    Remplacement,
    JourFerie,
    MaxJoursAnnuelsRessource,
    MaxJoursTravailles,
    MaxDemiJoursTravailles,
    OccupePermanence,
    OccupePermanenceVerrouillee,
    PresenceConseil,
    EnchainementImposeJournee,
    EnchainementImposeDemiJournee,
    ChangementCycleGAEV,
    ConseilOccupeOO,
    ConseilOccupeOOVerrou,
    ConseilOccupeOF,
    ConseilOccupeFO,
    ConseilOccupeFF,
    MatieresEcartDj,
};
inline constexpr int NombreGenresDiagnostic = int(TypeGenreDiagnostic::MatieresEcartDj) + 1;

enum TypeMomentIncompatibilite : uint8_t {
    ICJournee,
    ICMatin,
    ICSoir,
    ICMatinOuSoir,
    ICDeuxJours,
    ICSemaine
};
enum TypeSemaineAbs : uint8_t { Abs_Q, Abs_AB };
enum TypeImcompatibiliteSites : uint8_t {
    IS_HeureTransition,
    IS_DureeTrajet,
    IS_NbTransitions,
    IS_Interdiction,
    IS_Incoherence
};

QString GenreDiagnosticVersTexte(TypeGenreDiagnostic AGenre);
// False for a name that is no kind's.
bool TexteVersGenreDiagnostic(const QString &ATexte, TypeGenreDiagnostic &AGenre);
// The first value of that text; the first value for a text of none.
TypeMomentIncompatibilite TexteVersMoment(const QString &ATexte);
TypeImcompatibiliteSites TexteVersSites(const QString &ATexte);

// A reason as the document knows it.
struct TypeDiagnosticAbs {
    TypeGenreDiagnostic Diag = TypeGenreDiagnostic::Aucun;
    QString Genre = QStringLiteral("Professeur");
    TypeMomentIncompatibilite Moment = ICJournee;
    TypeSemaineAbs Semaines = Abs_AB;
    TypeImcompatibiliteSites Sites = IS_HeureTransition;
    // The kind, and the sites for SitesIncompatibles, the resource kind, moment and weeks
    // for any other.
    friend bool operator==(const TypeDiagnosticAbs &A, const TypeDiagnosticAbs &B);
};

// The descriptor of each calculation diagnostic, by its value.
const QList<TypeDiagnosticAbs> &TableDiagnostics();
// The position of the first descriptor equal to ADiagnostic; 0 when none.
uint32_t IndiceDiagnostic(const TypeDiagnosticAbs &ADiagnostic);

// One reason with its places: one set per working day of the cycle, of places within it.
struct TypeEchecCours {
    TEnsemblesCardinal Places;
    uint32_t Diagnostic = 0; // its position in TableDiagnostics
};
using TEchecCoursDynArray = QList<TypeEchecCours>;

struct TypeEchecsCoursRessource {
    uint32_t Num = 0; // the resource's container id
    QString Genre;
    TEchecCoursDynArray Diagnostics;
};

class TConteneurDiagnostic : public TConteneur {
public:
    using TConteneur::TConteneur;

    // The reasons of the primary course at every place of the grid, then those of each of
    // its resources (a resource without any reason gets no entry).
    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // A "Diagnostic" child of the course element (also without any reason): the resources'
    // elements first, each holding its reasons, then the course's own reasons. A course read
    // from a document without that element writes none, so that a rewrite adds nothing.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Reports each difference on the course's line and answers true: the lines are the verdict.
    bool CompareInfo(TConteneur &AAutre) override;

    // Place APlace of the cycle added to the entry of reason ADiagnostic (made when missing).
    void AjouterPlaceEchec(uint32_t APlace, uint32_t ADiagnostic,
                           TEchecCoursDynArray &AListe) const;

    virtual TypeDomaine DomaineEvaluation(TBaseXi &ABase, uint32_t ACours,
                                          TypeDomaine ADomaine) = 0;
    virtual std::unique_ptr<TDiagnostics> CalculerDiagnostics(TBaseXi &ABase, uint32_t ACours,
                                                              TypeDomaine ADomaine) = 0;
    virtual QList<uint32_t> DiagnosticsCours(TBaseXi &ABase, uint32_t APlace, TypeDomaine ADomaine,
                                             const TDiagnostics &ADiagnostics) = 0;
    virtual QList<uint32_t> DiagnosticsRessource(TBaseXi &ABase, uint32_t APlace,
                                                 const TypeRessourceCours &ARessource,
                                                 TypeDomaine ADomaine,
                                                 const TDiagnostics &ADiagnostics) = 0;

    TEchecCoursDynArray FEchecCours;
    QList<TypeEchecsCoursRessource> FEchecRessource;
    uint32_t FPlacesJour = 0;
    uint32_t FNBJoursOuvres = 0;
    bool FSansElement = false;

private:
    bool CompareEchecs(const TEchecCoursDynArray &A, const TEchecCoursDynArray &B);
};

// The diagnostics of the calculation on an open school base.
class TConteneurDiagnosticTav : public TConteneurDiagnostic {
public:
    TConteneurDiagnosticTav(uint32_t ANum, TCorrespondance *ACorrespondant);

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    TypeDomaine DomaineEvaluation(TBaseXi &ABase, uint32_t ACours, TypeDomaine ADomaine) override;
    std::unique_ptr<TDiagnostics> CalculerDiagnostics(TBaseXi &ABase, uint32_t ACours,
                                                      TypeDomaine ADomaine) override;
    QList<uint32_t> DiagnosticsCours(TBaseXi &ABase, uint32_t APlace, TypeDomaine ADomaine,
                                     const TDiagnostics &ADiagnostics) override;
    QList<uint32_t> DiagnosticsRessource(TBaseXi &ABase, uint32_t APlace,
                                         const TypeRessourceCours &ARessource, TypeDomaine ADomaine,
                                         const TDiagnostics &ADiagnostics) override;

    // The table position of each calculation diagnostic: that of the first equal descriptor,
    // so that a reason computed and the same reason read from a document are one position.
    QList<uint32_t> FDiagsNum;
};

} // namespace InfoBase
