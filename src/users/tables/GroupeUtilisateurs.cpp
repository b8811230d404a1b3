#include "users/tables/GroupeUtilisateurs.h"

#include "core/socle/Exceptions.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiGroupeUtilisateurs_Base::TXiGroupeUtilisateurs_Base(TXiClientServeur_ &AO365)
    : TXiClientServeur(u"TXiGroupeUtilisateurs"_s), FO365(AO365) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexAutorisations = CreerIndex(false, {u"Autorisations"_s});
    FIndexO365 = CreerIndex(false, {u"NumeroO365"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    Referencements().ProposerIndex(*FIndexO365);
}

void TXiGroupeUtilisateurs_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroO365"_s}, &FO365, true);
}

bool TXiGroupeUtilisateurs::EstModifiable(uint32_t ANumero) const {
    return TXiGroupeUtilisateurs_Base::EstModifiable(ANumero) && !FProteges.Contains(ANumero);
}

bool TXiGroupeUtilisateurs::EstSupprimable(uint32_t ANumero) const {
    return TXiGroupeUtilisateurs_Base::EstSupprimable(ANumero) && !FProteges.Contains(ANumero);
}

void TXiGroupeUtilisateurs::ValeursParDefautDe(TypeGroupeUtilisateurs &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Autorisations = GA_Modif;
    ARecord.DeconnexionAuto = false;
    ARecord.DelaiDeconnexion = 7200;
    ARecord.Synchronise = true;
    ARecord.OrigineCreation = OCGU_Utilisateur;
}

void TXiGroupeUtilisateurs::SetNumeroGroupeAdministrateur(uint32_t ANumero) {
    if (!FAvecGroupeAdministrateurFixe)
        throw Exception(u"Appel de cette fonction interdite dans ce contexte"_s);
    FGroupeAdministrateur = ANumero;
    ProtegerGroupe(ANumero);
}

uint32_t TXiGroupeUtilisateurs::GetNumeroGroupeAdministrateur() const {
    if (FAvecGroupeAdministrateurFixe) return FGroupeAdministrateur;
    return NumeroDeChamp(*FIndexAutorisations, &TypeGroupeUtilisateurs::Autorisations, GA_Admin);
}

TCardinalDynArray TXiGroupeUtilisateurs::GroupesAdministrateurs() const {
    return NumerosDeChamp(*FIndexAutorisations, &TypeGroupeUtilisateurs::Autorisations, GA_Admin);
}

bool TXiGroupeUtilisateurs::EstGroupeAdministrateur(uint32_t ANumero) const {
    return GetExistant(ANumero).Autorisations == GA_Admin;
}

TypeGenreAutorisation TXiGroupeUtilisateurs::GetAutorisations(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeGroupeUtilisateurs::Autorisations, GA_Consult);
}

TypeOrigineCreationGroupeUtilisateur
TXiGroupeUtilisateurs::GetOrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeGroupeUtilisateurs::OrigineCreation, OCGU_Utilisateur);
}

bool TXiGroupeUtilisateurs::EstGroupeDOrigine(uint32_t ANumero,
                                              TypeOrigineCreationGroupeUtilisateur AOrigine) const {
    if (AOrigine == OCGU_Utilisateur || AOrigine > OCGU_ConseildeClasse || ANumero == 0)
        return false;
    return GetOrigineCreation(ANumero) == AOrigine;
}

uint32_t
TXiGroupeUtilisateurs::NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiGroupeUtilisateurs::NumeroGroupeDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeGroupeUtilisateurs::Nom, ANom);
}

TCardinalDynArray TXiGroupeUtilisateurs::GroupesCreesParUtilisateur() const {
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->OrigineCreation == OCGU_Utilisateur) r.append(n);
    return r;
}
