#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/suivi/SecteurDActivite.h"

#include <QString>

#include <cstdint>

// "SECTEURDACTIVITE": one layout, every field copied.
struct TypeNetSecteurDActivite {
    uint32_t Ident;
    TypeOrigineCreationSecteurDActivite OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSecteurDActivite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetSecteurDActivite : public TNetViVurType<TypeSecteurDActivite, TypeNetSecteurDActivite> {
    TAV_CLASSE(TNetSecteurDActivite, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSecteurDActivite &ANet,
                            TypeSecteurDActivite &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSecteurDActivite &AArticle,
                          TypeNetSecteurDActivite &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The five sectors of education, in the language of the moment, each made when no sector has
// its label; only in a table that was empty, so a user's deletions stay deleted.
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSecteurDActivite, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored in every base but Dizudo and timetable bases below 20; the manager is declared in
// every base.
struct TInstanciateurSecteurDActivite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
