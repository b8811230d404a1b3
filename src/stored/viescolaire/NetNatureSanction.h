#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/NatureSanction.h"

#include <QString>

#include <cstdint>

// "NATURESANCTION": the letter and SMS templates optional.
struct TypeNetNatureSanction {
    uint32_t Ident;
    TypeOrigineCreationNatureSanction OrigineCreation;
    QString Libelle;
    TypeGenreSanction GenreSanction;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNatureSanction, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(GenreSanction),
                             TAV_CHAMP(IdentLettreType), TAV_CHAMP(IdentSMSType))

struct TDescriptionNetNatureSanction {
    static const TReferenceVuz<TypeNatureSanction, TypeNetNatureSanction> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
        AVers.GenreSanction = ADe.GenreSanction;
    }
};

class TNetNatureSanction : public TNetRelationVuz<TypeNatureSanction, TypeNetNatureSanction,
                                                  TDescriptionNetNatureSanction> {
    TAV_CLASSE(TNetNatureSanction, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The nine predefined sanctions, in order: by origin (nothing when only checking), else a
// nature of the label (the protective measure's compared ignoring the case of ASCII letters)
// takes the origin and genre, else made; the protective measure names no letter or SMS.
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNatureSanction, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurNatureSanction {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
