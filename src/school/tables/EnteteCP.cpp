#include "school/tables/EnteteCP.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEnteteCP_Base::TXiEnteteCP_Base() : TXiClientServeur(u"TXiEnteteCP"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // Asked only once rows come, when the descendant is complete.
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TypeEnteteCP>([this](const TypeEnteteCP &A) {
                               return ModeIndexOrigineCreation(A);
                           }),
                           {u"OrigineCreation"_s});
}

TypeModeIndexation TXiEnteteCP::ModeIndexOrigineCreation(const TypeEnteteCP &ARecord) const {
    return ARecord.OrigineCreation == OCE_Pre_Principal ? TypeModeIndexation::modeUnique
                                                        : TypeModeIndexation::modeNonIndexe;
}

bool TXiEnteteCP::EstSupprimable(uint32_t ANumero) const {
    return TXiEnteteCP_Base::EstSupprimable(ANumero) &&
           (FEnteteParDefaut == 0 || ANumero != FEnteteParDefaut);
}

void TXiEnteteCP::ValeursParDefautDe(TypeEnteteCP &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCE_Utilisateur;
    ARecord.AfficherLeLogo = true;
    ARecord.TailleR = 94;
    ARecord.TailleB = 94;
    ARecord.AfficherLeTexte = true;
    ARecord.Proportions = true;
    ARecord.AffichageADroite = true;
    ARecord.AffichageCadre = true;
    ARecord.AlignementTexte = at_Gauche;
    ARecord.AutorisationTexte.fill(true);
    ARecord.Height = {9, 9, 8, 8, 8};
    ARecord.Style = {2, 2, 0, 1, 0};
}

uint32_t TXiEnteteCP::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeEnteteCP::Libelle, ALibelle);
}
