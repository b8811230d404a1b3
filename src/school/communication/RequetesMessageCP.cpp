#include "school/communication/RequetesMessageCP.h"

#include "core/socle/ChaineRessource.h"
#include "school/communication/SMSEnvoye.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include <algorithm>

TAV_RESSOURCE(RequetesCP_Message, RS_UtiliseeChainage,
              "La lettre type est utilisée dans un enchaînement de courriers.")
TAV_RESSOURCE(RequetesCP_Message, RS_ModeleSupprime, "Supprimé")

TRequetesMessageCP::TRequetesMessageCP(TXiFichierExterne &AFichiers, TXiLettreType &ALettresTypes,
                                       TXiLettreEnvoyee &ALettresEnvoyees, TXiSMSType &ASMSTypes,
                                       TXiSMSEnvoye &ASMSEnvoyes)
    : FFichiers(AFichiers), FLettresTypes(ALettresTypes), FLettresEnvoyees(ALettresEnvoyees),
      FSMSTypes(ASMSTypes), FSMSEnvoyes(ASMSEnvoyes) {}

QString TRequetesMessageCP::RaisonLettreTypeNonSupprimable(uint32_t ALettreType) const {
    const TypeLettreTypeCP *modele = FLettresTypes.Get(ALettreType);
    if (!modele) return {};
    for (const uint32_t n : FLettresTypes.TousLesNumeros())
        if (FLettresTypes.Get(n)->IdentLettreTypeSuivante == modele->Ident)
            return ChargerChaineRessourceTraduite(RequetesCP_Message_RS_UtiliseeChainage);
    return {};
}

QString TRequetesMessageCP::RaisonSMSTypeNonSupprimable(uint32_t) const { return {}; }

QString TRequetesMessageCP::LibelleDeLettreType(uint32_t ALettreType,
                                                const QString &ADefaut) const {
    return ChampOu(FLettresTypes.Get(ALettreType), &TypeLettreTypeCP::Libelle, ADefaut);
}

QString TRequetesMessageCP::LibelleDeLettreTypeOuSupprime(uint32_t ALettreType,
                                                          bool AAvecSupprime) const {
    return LibelleDeLettreType(
        ALettreType, AAvecSupprime
                         ? ChargerChaineRessourceTraduite(RequetesCP_Message_RS_ModeleSupprime)
                         : QString());
}

QString TRequetesMessageCP::NomFichierLettreType(uint32_t ALettreType) const {
    const TypeLettreTypeCP *modele = FLettresTypes.Get(ALettreType);
    return modele ? NomFichierExterneDeNumero(modele->NumeroFichierExterne) : QString();
}

QString TRequetesMessageCP::LibelleDeSMSType(uint32_t ASMSType) const {
    return ChampOu(FSMSTypes.Get(ASMSType), &TypeSMSTypeCP::Libelle);
}

QString TRequetesMessageCP::NomFichierExterneDeNumero(uint32_t AFichier) const {
    const TypeFichierExterne *fichier = FFichiers.Get(AFichier);
    if (!fichier) return {};
    const QString &chemin = fichier->CheminRelatif_;
    const qsizetype separateur =
        std::max(chemin.lastIndexOf(QLatin1Char('\\')), chemin.lastIndexOf(QLatin1Char(':')));
    return chemin.mid(separateur + 1);
}
