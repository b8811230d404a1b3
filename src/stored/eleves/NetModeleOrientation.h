#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/ModeleOrientation.h"

#include <QString>

#include <cstdint>

// "MODELEORIENTATION": the column layouts of the orientation statistics, every field copied;
// the widths column by column, each column's ten screen sizes in a row.
struct TypeNetModeleOrientation {
    uint32_t Ident;
    TypeOrigineCreationModeleOrientation OrigineCreation;
    QString Libelle;
    TypeTableauRangColonnesOrientation TabRangCol;
    TypeTableauVisibliteColonnesOrientation TabVisibleCol;
    TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModeleOrientation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle),
                             TAV_CHAMP_INDEXE(TabRangCol, TypeColonneStatOrientationClasse),
                             TAV_CHAMP_INDEXE(TabVisibleCol, TypeColonneStatOrientationClasse),
                             TAV_CHAMP_INDEXE(TabLargeurCol, TypeColonneStatOrientationClasse))

struct TCopieModeleOrientation {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
        for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c) {
            AVers.TabRangCol[c] = ADe.TabRangCol[c];
            AVers.TabVisibleCol[c] = ADe.TabVisibleCol[c];
            AVers.TabLargeurCol[c] = ADe.TabLargeurCol[c];
        }
    }
};

class TNetModeleOrientation : public TNetCopieVuz<TypeModeleOrientation, TypeNetModeleOrientation,
                                                  TCopieModeleOrientation> {
    TAV_CLASSE(TNetModeleOrientation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The five predefined layouts, by origin, else by label: "Standard" (made when missing) gets
// every column but the two council ones and the default widths; a user's "CSP" or "Secteur"
// only takes the origin, a missing one is made with its ranks; a user's "Etablissement
// d'origine" or "Filles/Garçons" is left alone (no predefined one then), a missing one is made
// with its ranks, its first seven columns shown.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxModeleOrientation, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurModeleOrientation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
