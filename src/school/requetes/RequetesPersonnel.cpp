/*
 * Links the staff of this base to the accounts and groups of a separate user base. The two meet
 * through local copies: NumeroDeOriginal goes from a user base number to its copy, NumeroOriginal
 * goes back. Group queries turn a group into its copy, then into the copies of its users, then
 * into staff. Results gather in a set, which merges people found through several groups, and are
 * sorted only at the end. Without a user base, the lists come back empty.
 */
#include "school/requetes/RequetesPersonnel.h"

#include "core/socle/Exceptions.h"
#include "data/tables/index/IndexComparaison.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/tables/Utilisateur.h"

using namespace Qt::StringLiterals;

// Gives the user base only when its user table is there too, so callers have a single null test to
// make before using either.
IGestionBaseUtilisateurs *TRequetesPersonnel::BaseUtilisateurs() const {
    IGestionBaseUtilisateurs *gestion = FGestionBaseUtilisateurs.get();
    return gestion && gestion->TableUtilisateurs() ? gestion : nullptr;
}

TCardinalDynArray TRequetesPersonnel::ParNom(const TypeEnsembleCardinal &APersonnels) const {
    TCardinalDynArray r;
    FPersonnels.IndexOrdreNom().TrierNumeros(r, APersonnels.GetItems(), true);
    return r;
}

TCardinalDynArray TRequetesPersonnel::ParFonction(const TypeEnsembleCardinal &APersonnels) const {
    TCardinalDynArray r;
    FPersonnels.IndexOrdreFonction().TrierNumeros(r, APersonnels.GetItems(), true);
    return r;
}

TCardinalDynArray TRequetesPersonnel::GroupesDesClassesDuPersonnel(uint32_t APersonnel) const {
    // A set, because classes may share a group, which must then appear once.
    TypeEnsembleCardinal groupes;
    for (const uint32_t classe :
         FRelationsPersonnels.RessourcesDePersonnel(APersonnel, TypeGenreRessource::Classe))
        groupes.Add(FRequetesGroupe.GroupesDeClasse(classe));
    return groupes.GetItems();
}

uint32_t TRequetesPersonnel::PersonnelConnecte() const {
    IGestionBaseUtilisateurs *base = BaseUtilisateurs();
    if (!base) return 0;
    const uint32_t copie = FCopiesUtilisateurs.NumeroDeOriginal(base->NumeroUtilisateurConnecte());
    if (copie == 0) return 0;
    const TCardinalDynArray personnels = FPersonnels.PersonnelsAvecNumeroCopieUtilisateur(copie);
    // Several staff members may carry the same user copy; the connected person is then ambiguous
    // and the answer is 0, as when there is none.
    return personnels.size() == 1 ? personnels.first() : 0;
}

void TRequetesPersonnel::AjouterPersonnelsDeCopieGroupe(uint32_t ACopieGroupe,
                                                        TypeEnsembleCardinal &AResultat) const {
    // Copies without group are no group's members.
    if (ACopieGroupe == 0) return;
    for (const uint32_t copie : FCopiesUtilisateurs.UtilisateursDeCopieGroupe(ACopieGroupe))
        AResultat.Add(FPersonnels.PersonnelsAvecNumeroCopieUtilisateur(copie));
}

TCardinalDynArray TRequetesPersonnel::PersonnelsDuGroupePredefini(
    TypeOrigineCreationGroupeUtilisateur AOrigine) const {
    IGestionBaseUtilisateurs *base = BaseUtilisateurs();
    if (!base) return {};
    TypeEnsembleCardinal personnels;
    AjouterPersonnelsDeCopieGroupe(
        FCopiesGroupes.NumeroDeOriginal(base->NumeroGroupeDOrigine(AOrigine)), personnels);
    return ParNom(personnels);
}

TCardinalDynArray TRequetesPersonnel::PersonnelsDesGroupesCreesParUtilisateur() const {
    IGestionBaseUtilisateurs *base = BaseUtilisateurs();
    if (!base) return {};
    TypeEnsembleCardinal personnels;
    for (const uint32_t groupe : base->GroupesCreesParUtilisateur())
        AjouterPersonnelsDeCopieGroupe(FCopiesGroupes.NumeroDeOriginal(groupe), personnels);
    return ParNom(personnels);
}

TCardinalDynArray TRequetesPersonnel::PersonnelsDesGroupesPredefinis(
    std::span<const TypeOrigineCreationGroupeUtilisateur> AOrigines) const {
    TypeEnsembleCardinal personnels;
    for (const TypeOrigineCreationGroupeUtilisateur origine : AOrigines)
        personnels.Add(PersonnelsDuGroupePredefini(origine));
    // The name order of each group's list is lost on entering the set, so the merged result is
    // sorted afresh, here by function.
    return ParFonction(personnels);
}

TCardinalDynArray TRequetesPersonnel::PersonnelsDesGroupesUtilisateurs() const {
    TypeEnsembleCardinal personnels;
    personnels.Add(PersonnelsDesGroupesCreesParUtilisateur());
    // Walks the predefined origins by numeric value, from the one after OCGU_Utilisateur to
    // OCGU_ConseildeClasse included. The order of the enumeration therefore matters: an origin
    // inserted between these two joins the result, one added after the last does not.
    for (int o = int(OCGU_Utilisateur) + 1; o <= int(OCGU_ConseildeClasse); ++o)
        personnels.Add(PersonnelsDuGroupePredefini(TypeOrigineCreationGroupeUtilisateur(o)));
    return ParFonction(personnels);
}

TCardinalDynArray TRequetesPersonnel::PersonnelsAdministrateurs() const {
    static constexpr TypeOrigineCreationGroupeUtilisateur administrateurs[] = {OCGU_Admin};
    return PersonnelsDesGroupesPredefinis(administrateurs);
}

bool TRequetesPersonnel::EstPersonnelAdministrateur(uint32_t APersonnel) const {
    // Staff are matched to groups through their user copy, so someone without one is ruled out
    // before the whole administrator list is built.
    if (FPersonnels.NumeroCopieUtilisateurDePersonnel(APersonnel) == 0) return false;
    return PersonnelsAdministrateurs().contains(APersonnel);
}

TXiUtilisateur &TRequetesPersonnel::TableUtilisateurs() const {
    IGestionBaseUtilisateurs *base = BaseUtilisateurs();
    if (!base) throw Exception(u"Base utilisateurs non assignée"_s);
    return *base->TableUtilisateurs();
}

TypeEtatCompteUtilisateur
TRequetesPersonnel::EtatCompteUtilisateurDePersonnel(uint32_t APersonnel) const {
    const uint32_t copie = FPersonnels.NumeroCopieUtilisateurDePersonnel(APersonnel);
    // Nobody has an account yet under this person, so nothing restricts modification.
    if (copie == 0) return {dcuModificationAutorisee};
    IGestionBaseUtilisateurs *base = BaseUtilisateurs();
    const uint32_t utilisateur = FCopiesUtilisateurs.NumeroOriginal(copie);
    // The test on base must come first, since TableUtilisateurs throws without a user base. A copy
    // whose original cannot be found gives an empty state, neither existing nor modifiable.
    if (!base || utilisateur == 0 || !TableUtilisateurs().Existe(utilisateur)) return {};
    const uint32_t groupe =
        FCopiesGroupes.NumeroOriginal(FCopiesUtilisateurs.NumeroCopieGroupe(copie));
    // From here the account exists; modification is added only if its group is not limited to
    // GA_Consult and the person also passes AccesModeDirIzirorar.
    if (base->AutorisationsDeGroupe(groupe) == GA_Consult) return {dcuUtilisateurExistant};
    if (!FPersonnels.AccesModeDirIzirorar(APersonnel)) return {dcuUtilisateurExistant};
    return {dcuUtilisateurExistant, dcuModificationAutorisee};
}
