#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/CompagnonsDomaine.h"

#include <QString>
#include <cstdint>

class TXiCours;

// A memo on a course for some weeks; two memos of one course never share a domain.
struct TypeMemoCours {
    uint32_t Ident;
    QString Libelle;
    uint32_t NumeroCours;
    TypeDomaine Domaine;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMemoCours, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroCours), TAV_CHAMP(Domaine))

class TXiMemoCours_Base : public TXiClientServeur<TypeMemoCours> {
    TAV_CLASSE_XI(TXiMemoCours_Base, TXiClientServeur_)
public:
    explicit TXiMemoCours_Base(TXiCours &ACours);

    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TIndexComparaison<TypeMemoCours> *FIndexCoursDomaine; // unique
    TIndexComparaison<TypeMemoCours> *FIndexCoursLibelle;
};

class TXiMemoCours : public TXiMemoCours_Base {
    TAV_CLASSE_XI(TXiMemoCours, TXiMemoCours_Base)
public:
    using TXiMemoCours_Base::TXiMemoCours_Base;

    // By text.
    TCardinalDynArray MemosDeCours(uint32_t ACours) const;
    // The course's memos whose domain meets ADomaine.
    TypeEnsembleCardinal MemosDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    // The first memo of the course, in domain order, holding the cycle; empty when none.
    QString LibelleMemoEnCycle(uint32_t ACours, uint32_t ACycle) const;
    QString GetLibelle(uint32_t ANumero) const;
    // Trimmed, in the list's order, joined by "\r\n"; texts blank once trimmed left out.
    QString StrLibelles(const TCardinalDynArray &AMemos) const;
};
