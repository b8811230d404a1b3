/*
 * Supplies the defaults and the folder handling of a backup block. ValeursParDefaut builds one
 * record and AppliquerValeursParDefaut copies it into the fields. The default folder is worked out
 * again at each call from the name and flag kept by the constructor. VerifierRepertoireSauvegarde
 * can therefore restore an empty folder field before creating the folder on disk.
 */
#include "school/parametres/ParametresCPSauvegarde.h"

#include "school/parametres/RepertoireBloc.h"

TAV_BLOC_DEFINITIONS(Sauvegarde)

TParametresCPSauvegarde::TParametresCPSauvegarde(const QString &ARepertoireParDefaut,
                                                 bool AAjouterAuConfigure)
    : FNomRepertoireParDefaut(ARepertoireParDefaut), FAjouterAuConfigure(AAjouterAuConfigure) {}

TypeParametresSauvegarde TParametresCPSauvegarde::ValeursParDefaut() {
    return {true, 24, RepertoireSauvegardeParDefaut(), 0, 0};
}

void TParametresCPSauvegarde::AppliquerValeursParDefaut() {
    // The call is virtual: a derived block that overrides ValeursParDefaut gets its own values
    // written here.
    const TypeParametresSauvegarde p = ValeursParDefaut();
    FSauvegardeActive = p.SauvegardeActive;
    FFrequenceSauvegarde = p.FrequenceSauvegarde;
    FRepertoireSauvegarde = p.RepertoireSauvegarde;
    FCompteurDerniereSauvegarde = p.CompteurDerniereSauvegarde;
    FDateDerniereSauvegarde = p.DateDerniereSauvegarde;
}

QString TParametresCPSauvegarde::RepertoireSauvegardeParDefaut() {
    return RepertoireParDefautDeBloc(*this, QStringLiteral("SAUVEGARDE"), FNomRepertoireParDefaut,
                                     FAjouterAuConfigure);
}

bool TParametresCPSauvegarde::VerifierRepertoireSauvegarde(bool AForcer) {
    if (FRepertoireSauvegarde.isEmpty() || AForcer)
        FRepertoireSauvegarde = RepertoireSauvegardeParDefaut();
    return CreerRepertoireDeBloc(FRepertoireSauvegarde);
}

TypeParametresSauvegarde TParametresCPSauvegarde::GetParametresSauvegarde() {
    // The record is filled by position, so this order must follow its members; frequency and
    // counter are both integers, and swapping them would still compile.
    return {FSauvegardeActive, FFrequenceSauvegarde, FRepertoireSauvegarde,
            FCompteurDerniereSauvegarde, FDateDerniereSauvegarde};
}
