#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/suivi/Nature.h"

#include <QString>

#include <cstdint>

// "NATURE": the natures of a pupil's decision for next year, every field copied.
struct TypeNetNature {
    uint32_t Ident;
    TypeOrigineCreationNature OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNature, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

struct TCopieNature {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetNature : public TNetCopieVuz<TypeNature, TypeNetNature, TCopieNature> {
    TAV_CLASSE(TNetNature, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The five predefined natures ("Apprentissage", "Passage", "Redoublement", "Réorientation",
// "Vie active"), each found by origin, else a nature of its label given the origin, else
// created.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNature, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurNature {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
