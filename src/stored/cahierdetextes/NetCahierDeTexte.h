/*
 * Describes how a homework book entry is stored, in two layouts, and how each is converted to the
 * article in memory. The relation bases take a description struct that supplies the reference list
 * and the CopierValeurs overloads, and the argument types choose the overload. The current layout
 * has a copy in each direction. The older one has only the copy out of the record, so nothing here
 * fills an old record.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/CahierDeTexte.h"

#include "core/conteneurs/Domaine.h"

#include <QString>

#include <cstdint>

// "CAHIERDETEXTE": an entry of the homework book, its course and detachment optional.
struct TypeNetCahierDeTexte {
    uint32_t Ident;
    uint32_t IdentCours;
    int32_t NumeroCycle;
    bool Publie;
    QString CommentairePrive;
    uint32_t IdentDetachementCDT;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCahierDeTexte, TAV_CHAMP(Ident), TAV_CHAMP(IdentCours),
                             TAV_CHAMP(NumeroCycle), TAV_CHAMP(Publie), TAV_CHAMP(CommentairePrive),
                             TAV_CHAMP(IdentDetachementCDT))

// Below 2017 an entry held a domain of cycles: it keeps the lowest one, 0 for an empty domain.
struct TypeNetCahierDeTexteAvant2017 {
    uint32_t Ident;
    uint32_t IdentCours;
    // A set of cycles where the current record holds a single number, which is why the two layouts
    // need separate overloads of CopierValeurs.
    TypeDomaine Domaine;
    bool Publie;
    QString CommentairePrive;
    uint32_t IdentDetachementCDT;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCahierDeTexteAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(IdentCours),
                             TAV_CHAMP(Domaine), TAV_CHAMP(Publie), TAV_CHAMP(CommentairePrive),
                             TAV_CHAMP(IdentDetachementCDT))

template <class TNet> struct TDescriptionNetCahierDeTexte {
    static const TReferenceVuz<TypeCahierDeTexte, TNet> References[2];
    // Copies the fields that need no conversion and bear the same name in the records and the
    // article. Ident and the two references are not touched here; the references are paired in
    // References.
    template <class A, class B> static void CopierCommun(const A &ADe, B &AVers) {
        AVers.Publie = ADe.Publie;
        AVers.CommentairePrive = ADe.CommentairePrive;
    }
    static void CopierValeurs(const TypeNetCahierDeTexte &ADe, TypeCahierDeTexte &AVers) {
        CopierCommun(ADe, AVers);
        AVers.NumeroCycle = ADe.NumeroCycle;
    }
    static void CopierValeurs(const TypeCahierDeTexte &ADe, TypeNetCahierDeTexte &AVers) {
        CopierCommun(ADe, AVers);
        AVers.NumeroCycle = ADe.NumeroCycle;
    }
    // Reduces the domain to one cycle number: a domain of cycles 3, 5 and 8 gives 3, and the
    // article keeps no trace of 5 and 8.
    static void CopierValeurs(const TypeNetCahierDeTexteAvant2017 &ADe, TypeCahierDeTexte &AVers) {
        CopierCommun(ADe, AVers);
        AVers.NumeroCycle = ADe.Domaine.PremierCycle();
    }
};

class TNetCahierDeTexte
    : public TNetRelationVuz<TypeCahierDeTexte, TypeNetCahierDeTexte,
                             TDescriptionNetCahierDeTexte<TypeNetCahierDeTexte>> {
    TAV_CLASSE(TNetCahierDeTexte, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

class TNetCahierDeTexteAvant2017
    : public TNetRelationAncienneVuz<TypeCahierDeTexte, TypeNetCahierDeTexteAvant2017,
                                     TDescriptionNetCahierDeTexte<TypeNetCahierDeTexteAvant2017>> {
    TAV_CLASSE(TNetCahierDeTexteAvant2017, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurCahierDeTexte {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
