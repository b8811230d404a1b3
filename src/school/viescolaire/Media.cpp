/*
 * Keeps the media of communication with families and separates the user's own rows from the
 * predefined ones. Changes and deletions pass only for the user's rows, while the predefined
 * sending media are found by origin through an index that holds no user row.
 */
#include "school/viescolaire/Media.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMedia::TXiMedia() : TXiClientServeur(u"TXiMedia"_s) {
    FIndexLibelleEnvoi = CreerIndex(true, {u"Libelle"_s, u"Envoi"_s});
    FIndexOrdreLibelle = CreerIndex(false, {u"Ordre"_s, u"Libelle"_s});
    FIndexEnvoiOrdreLibelle = CreerIndex(false, {u"Envoi"_s, u"Ordre"_s, u"Libelle"_s});
    // The mode is chosen row by row. The user's media all share one origin, so a unique key of
    // origin and Envoi would leave room for just two of them; kept out of the index, they may be
    // any number.
    FIndexOrigineEnvoi = CreerIndexAvecMode(AdapterModeIndex<TypeMedia>([](const TypeMedia &A) {
                                                return A.OrigineCreation == OCM_Utilisateur
                                                           ? TypeModeIndexation::modeNonIndexe
                                                           : TypeModeIndexation::modeUnique;
                                            }),
                                            {u"OrigineCreation"_s, u"Envoi"_s});
}

bool TXiMedia::EstDeLUtilisateur(uint32_t ANumero) const {
    const TypeMedia *r = Get(ANumero);
    return r && r->OrigineCreation == OCM_Utilisateur;
}

bool TXiMedia::EstModifiable(uint32_t ANumero) const {
    return TXiClientServeur::EstModifiable(ANumero) && EstDeLUtilisateur(ANumero);
}

bool TXiMedia::EstSupprimable(uint32_t ANumero) const {
    return TXiClientServeur::EstSupprimable(ANumero) && EstDeLUtilisateur(ANumero);
}

uint32_t TXiMedia::NumeroDeOrigineCreation(TypeOrigineCreationMedia AOrigine, bool AEnvoi) const {
    // The index holds no user row, so this origin is answered without a search.
    if (AOrigine == OCM_Utilisateur) return 0;
    TypeMedia cle{};
    cle.OrigineCreation = AOrigine;
    cle.Envoi = AEnvoi;
    return FIndexOrigineEnvoi->NumeroDeCle(&cle);
}

uint32_t TXiMedia::NumeroMediaLettre() const {
    return NumeroDeOrigineCreation(OCM_Pre_Lettre, true);
}

uint32_t TXiMedia::NumeroMediaSMS() const { return NumeroDeOrigineCreation(OCM_Pre_SMS, true); }

uint32_t TXiMedia::NumeroMediaMail() const { return NumeroDeOrigineCreation(OCM_Pre_Mail, true); }

uint32_t TXiMedia::NumeroMediaLettreManuscrite() const {
    return NumeroDeOrigineCreation(OCM_Pre_LettreManuscrite, true);
}
