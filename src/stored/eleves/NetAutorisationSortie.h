#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/AutorisationSortie.h"

#include <QString>

#include <cstdint>

// "AUTORISATIONSORTIE": when a pupil may enter and leave, every field copied.
struct TypeNetAutorisationSortie {
    uint32_t Ident;
    TypeOrigineCreationAutorisationSortie OrigineCreation;
    QString Libelle;
    QString Code;
    TypeBorneAutorisationSortie BorneEntree;
    TypeBorneAutorisationSortie BorneSortie;
    QString Descriptif;
    uint32_t PlaceBorneEntree;
    uint32_t PlaceBorneSortie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAutorisationSortie, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(Code),
                             TAV_CHAMP(BorneEntree), TAV_CHAMP(BorneSortie), TAV_CHAMP(Descriptif),
                             TAV_CHAMP(PlaceBorneEntree), TAV_CHAMP(PlaceBorneSortie))

struct TCopieAutorisationSortie {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
        AVers.Code = ADe.Code;
        AVers.BorneEntree = ADe.BorneEntree;
        AVers.BorneSortie = ADe.BorneSortie;
        AVers.Descriptif = ADe.Descriptif;
        AVers.PlaceBorneEntree = ADe.PlaceBorneEntree;
        AVers.PlaceBorneSortie = ADe.PlaceBorneSortie;
    }
};

class TNetAutorisationSortie
    : public TNetCopieVuz<TypeAutorisationSortie, TypeNetAutorisationSortie,
                          TCopieAutorisationSortie> {
    TAV_CLASSE(TNetAutorisationSortie, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The three predefined authorisations (the establishment's hours, the usual timetable, the
// courses held): by origin, else by label (a user's row is left as it is and stands for it),
// else made.
class TGestionnaireArticlesInitiauxAutorisationSortie : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAutorisationSortie, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 26 whatever the product.
struct TInstanciateurAutorisationSortie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
