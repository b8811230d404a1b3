#pragma once

// The courses of an InfoBase document: what the calculation needs of a course (subject,
// duration, weeks, place, weightings, site...), the resources taking part in it with their
// own weeks, and its child courses, which are course containers of their own whose elements
// sit inside their father's. The generic half reads, writes and compares the element; the
// base half (Tav) reads a course from a base and writes one through the course services.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

enum TypePlacementAbs : uint8_t { Abs_NonPlace, Abs_Place, Abs_Verouille };
enum TypeVariabiliteAbs : uint8_t {
    Abs_Fixe,
    Abs_Variable,
    Abs_Mobile,
    Abs_Cumulable,
    Abs_FixMobile
};

// A text that names no value gives the first one.
TypePlacementAbs TexteVersPlacement(const QString &ATexte);
QString PlacementVersTexte(TypePlacementAbs APlacement);
TypeVariabiliteAbs TexteVersVariabilite(const QString &ATexte);
QString VariabiliteVersTexte(TypeVariabiliteAbs AVariabilite);

// One resource of a course.
struct TypeRessourceCours {
    uint32_t Numero = 0;      // its container id
    QString Genre;            // its type name, also its element name
    TypeDomaine Domaine;      // the weeks it takes part
    uint32_t Alternance = 0;  // 0: none
    uint32_t Ponderation = 0; // a weighting number, never translated
    uint32_t Matiere = 0;     // the subject it teaches; 0: the course's
    uint32_t NumeroBase = 0;  // its article when read from a base
    uint32_t NumeroRelation = 0;
};
using TDynRessourceCoursArray = QList<TypeRessourceCours>;

// Element "Cours": the resources are child elements named by their type with "ref", the
// first resource on every week written first (a course is created in a base with one
// resource, and one on every week is the one that cannot refuse the course's own weeks).
class TConteneurCours : public TConteneur {
public:
    TConteneurCours(uint32_t ANum, TCorrespondance *ACorrespondant);
    static QString NomNoeudXML() { return QStringLiteral("Cours"); }
    // The element names read as resources; any other child is left to its own reader.
    static bool IsGenreRessource(const QString &ANom);

    void AjouterRessource(const QString &AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                          uint32_t AAlternance, uint32_t APonderation, uint32_t AMatiere,
                          uint32_t ANumeroBase, uint32_t ANumeroRelation);
    // The position in FTabRess of the resource of rank ARang (1 ..) in the written order.
    qsizetype IndiceRessourceOrdonnee(qsizetype ARang) const;
    // A top-level course without any resource or child course cannot be created, and a week
    // choice other than "S1", "S2" or none means nothing: both are refused with the line.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Subject, duration, weeks, calendar, child place, weighting, alternance, then each own
    // resource the other lacks; the other fields are not compared.
    bool CompareInfo(TConteneur &AAutre) override;
    // The cycles of the course's week pattern.
    virtual TypeDomaine DomaineEvalCours(TBaseXi &ABase) = 0;

    TDynRessourceCoursArray FTabRess;
    uint32_t FMatiere = 0;
    qsizetype FPremierElement = 0;
    bool FHasPremierElement = false;
    uint32_t FDuree = 0;
    QString FSemaine;
    QString FPeriode; // "A", "B", "AB" or "Q"
    TypeDomaine FDomaineCours;
    TypeDomaine FDomaine;
    uint32_t FNumeroCalendrier = 0; // position among the document's calendars
    int32_t FPlace = 0;             // a child's, relative to its father
    uint32_t FAlternance = 0;
    uint32_t FPonderation = 0;
    uint32_t FPonderationT2 = 0;
    uint32_t FRes = 0; // the course written by the last base writing
    uint32_t FNombreSemaines = 0;
    uint32_t FNumeroTypologie = 0;
    uint32_t FEffectif = 0;
    uint32_t FSite = 0;
    QString FMemo;
    QString FChoixSemaine; // "S1", "S2" or "" for none
    TypeEnsembleCardinal FFils;
    uint32_t FJour = 0;
    bool FAvecInterClasse = false;
    bool FNonEvaluable = false;
    bool FCoursVolatile = false;
    TypePlacementAbs FTypePlacement = Abs_NonPlace;
    TypeVariabiliteAbs FTypeVariabilite = Abs_Fixe;

private:
    void LectureXML(const TPtr<IElementXml> &AElement);
    void EcritureXML(const TPtr<IElementXml> &AElement);
};

// The course of a school base. Resources of types the correspondence does not carry (pupils,
// staff, and teachers and rooms until their containers exist) translate to 0 and are left out.
class TBaseViVur;

class TConteneurCoursTav : public TConteneurCours {
public:
    using TConteneurCours::TConteneurCours;
    // A normal teaching course; a child course only as the son of its father.
    static bool EstRessourceCorrecte(TBaseXi &ABase, uint32_t ANumero, uint32_t APere);

    // Members of a group that the course has are carried by the group alone; a room of
    // several occurrences is a "GroupeSalle"; a course that is not a child has no own
    // fortnight ("A" and "B" read as "Q").
    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // A child under its father's new number at its place; a top-level course created with
    // its first resource in the written order, the others added after; a father created
    // empty, the resources its children carry reaching it through them. A refusal of the
    // course services ends the writing (EInfoBaseInvalide naming the course).
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    void EcritureRelationsBase(TBaseXi &ABase, const QString &APrefixe) override;
    void SupprimerBase(TBaseXi &ABase) override;
    TypeDomaine DomaineEvalCours(TBaseXi &ABase) override;

private:
    // One course of the container's weeks, duration, subject and calendar with the resources
    // given (none allowed when none is given); 0 when the service made none.
    uint32_t CreerCoursSimple(TBaseViVur &ABase, std::span<const uint32_t> ARessources,
                              TypeGenreRessource AGenre);
};
