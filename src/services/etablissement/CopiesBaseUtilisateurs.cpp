#include "services/etablissement/CopiesBaseUtilisateurs.h"

#include "school/base/BaseViVur.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/tables/Utilisateur.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(CopiesBaseUtilisateurs, RS_ServiceAbsent_S, "Service %s absent")

void LeverServiceAbsent(const QString &ANom) {
    throw Exception(
        Format(ChargerChaineRessourceTraduite(CopiesBaseUtilisateurs_RS_ServiceAbsent_S), ANom));
}

bool TBaseUtilisateursDesCopies::Obtenir(const TBaseViVur &ABase) {
    Gestion = ObtenirGestionBaseUtilisateurs(*ABase.XiCopieGroupeUtilisateur);
    Utilisateurs = Gestion ? Gestion->TableUtilisateurs() : nullptr;
    if (!Utilisateurs) return false;
    if (!Supports(Gestion, Groupes)) LeverServiceAbsent(QStringLiteral("IGroupesBaseUtilisateurs"));
    return true;
}

TCardinalDynArray TBaseUtilisateursDesCopies::UtilisateursTries() const {
    if (const TIndexComparaison_ *ordre = Utilisateurs->PremiereCleUnique())
        return ordre->Numeros();
    return Utilisateurs->TousLesNumeros();
}
