#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/ListeCompositionCoursPrev.h"

#include <QList>

#include <cstdint>

class TXiAlignementPrevisionnel;
class TXiNiveau;
class TXiServicePrevisionnel;

// A course of next year's timetable: it serves one forecast service, or a whole alignment
// (service 0), and its composition says how many weekly courses of which length it holds.
// A row keeps its lines as the list's storage trimmed to its count: a table row must have a
// standard layout, which the list record has not.
struct TypeCoursPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroNiveau;         // 0 allowed
    uint32_t NumeroServicePrev;    // 0: a course of a whole alignment
    uint32_t NumeroAlignementPrev; // 0: a course of one service
    QList<TypeCompositionCoursPrev> ListeCompositions;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursPrevisionnel, TAV_CHAMP(Ident), TAV_CHAMP(NumeroNiveau),
                             TAV_CHAMP(NumeroServicePrev), TAV_CHAMP(NumeroAlignementPrev),
                             TAV_CHAMP(ListeCompositions))

class TXiCoursPrevisionnel_Base : public TXiClientServeur<TypeCoursPrevisionnel> {
    TAV_CLASSE_XI(TXiCoursPrevisionnel_Base, TXiClientServeur_)
public:
    TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel &AAlignements, TXiNiveau &ANiveaux,
                              TXiServicePrevisionnel &AServices);
    void DeclarerReferencements() override;

protected:
    TXiAlignementPrevisionnel &FAlignements;
    TXiNiveau &FNiveaux;
    TXiServicePrevisionnel &FServices;
    TIndexComparaison<TypeCoursPrevisionnel> *FIndexServiceAlignement; // unique
    TIndexComparaison<TypeCoursPrevisionnel> *FIndexAlignementService;
    TIndexComparaison<TypeCoursPrevisionnel> *FIndexNiveau;
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
    TAV_CLASSE_XI(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)
public:
    using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

    // 0 when no course has that pair.
    uint32_t NumeroCoursPrev(uint32_t AService, uint32_t AAlignement) const;
    // By the key's service and alignment; the course found is copied into ACle.
    uint32_t NumeroCoursPrev(TypeCoursPrevisionnel &ACle) const;
    // The course of the whole alignment.
    uint32_t CoursAligneDeAlignement(uint32_t AAlignement) const;
    // In index order.
    TCardinalDynArray CoursDeAlignement(uint32_t AAlignement) const;
    TCardinalDynArray CoursDeNiveau(uint32_t ANiveau) const;
    TypeEnsembleCardinal EnsembleCoursDeNiveau(uint32_t ANiveau) const;
    TCardinalDynArray CoursDeService(uint32_t AService) const;
    // Every service of the course's alignment, ascending, or its own service alone; empty
    // for a course of neither. Raises EExceptionArticleInexistant for a missing course.
    TCardinalDynArray ServicesDeCours(uint32_t ACours) const;
    // The weighting of the course's service, or of the lowest-numbered service of its
    // alignment; 0 when there is none.
    uint32_t PonderationDeCours(const TypeCoursPrevisionnel &ACours) const;
    uint32_t PonderationDeCoursPrev(uint32_t ACours) const;
    // True for two 0s; else both exist and their lines, position by position, are Compatible.
    bool CompositionsCompatibles(uint32_t ACoursA, uint32_t ACoursB) const;
    // The hours of every line, a split line counting twice; 0 for a missing course.
    TypeDuree DureeTotaleCours(uint32_t ACours) const;

    // Adds the line's courses to the first compatible line of the course, or appends it. A
    // line of no course or of no length is ignored (false).
    static bool AjouterComposition(const TypeCompositionCoursPrev &ALigne,
                                   TypeCoursPrevisionnel &ACours);
    // The course's lines become those of the three lists (one per kind of hours), lines
    // that differ only by their counts summed into one.
    static void FusionnerCompositions(const TypeListeCompositionCoursPrev &AListe1,
                                      const TypeListeCompositionCoursPrev &AListe2,
                                      const TypeListeCompositionCoursPrev &AListe3,
                                      TypeCoursPrevisionnel &ACours);
    // The first line of the course Compatible with ALigne; -1 and false when none.
    static bool IndiceCompositionCompatible(const TypeCompositionCoursPrev &ALigne,
                                            const TypeCoursPrevisionnel &ACours, int32_t &AIndice);
};
