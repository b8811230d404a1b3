#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/cours/ThematiqueEPI.h"

#include <QString>

#include <cstdint>

// "THEMATIQUEEPI": the themes of the interdisciplinary teachings, every field copied.
struct TypeNetThematiqueEPI {
    uint32_t Ident;
    TypeOrigineCreationThematiqueEPI OrigineCreation;
    QString Code;
    QString Libelle;
    QString LibelleLong;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetThematiqueEPI, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong))

struct TCopieThematiqueEPIVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.Code = ADe.Code;
        AVers.LibelleLong = ADe.LibelleLong;
    }
};

class TNetThematiqueEPI
    : public TNetCopieVuz<TypeThematiqueEPI, TypeNetThematiqueEPI, TCopieThematiqueEPIVuz> {
    TAV_CLASSE(TNetThematiqueEPI, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The eight national themes, found by origin only, else made with their code ("EPI_SAN"...)
// and label, the long label empty.
class TGestionnaireArticlesInitiauxThematiqueEPI : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxThematiqueEPI, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 27 whatever the product.
struct TInstanciateurThematiqueEPI {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
