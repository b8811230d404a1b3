// The patches of subjects and their families, establishments, and two parameter blocks. A
// patch whose steps guard nothing ends the reading on a failure (see PatchsCours.cpp).
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Province.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresRessources.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesGroupe.h"

#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsMatieres, RS_MetaMatieresAffectees,
              "Corrections MetaMatieres affectées à des matières")
TAV_RESSOURCE(PatchsMatieres, RS_EtablissementsInutilises, "Suppression Etablissements Inutilises")

namespace {

// The longest name a predefined partition may keep.
constexpr qsizetype KLongueurNomPartition = 20;
// The markers of the minimum effective date that stand for no date.
constexpr double KMarqueursDateEffet[] = {-1, -2, -3};
// The national code of history and geography.
const QString KCodeBCNHistoireGeographie = u"043700"_s;

} // namespace

void TListePatcheursNetBaseDizudo::TronquerNomsPartitionsPredefinies() {
    TParametresRessources &parametres = *BaseVuz()->ParametresRessources;
    TPtr<IServiceParametresRessourcesPatch> service;
    for (const TypeNomPartitionPredefini genre : {partitionDedoublement, partitionUnTiersDeuxTiers,
                                                  partitionGarconsFilles, partitionArbitraire}) {
        const QString nom = parametres.GetNomPartitionPredefini(genre);
        if (nom.size() <= KLongueurNomPartition) continue;
        if (!service) {
            service = ServiceOuAbsent<IServiceParametresRessourcesPatch>(
                u"IServiceParametresRessources"_s);
            if (!service) return;
        }
        service->ModifierNomPartitionPredefini(genre, nom.left(KLongueurNomPartition));
    }
}

// A group takes the colour its classes share; CouleurParDefaut is the query's answer when
// they share none.
void TListePatcheursNetBaseDizudo::AffecterCouleurGroupesSelonComposantes() {
    const TBaseViVur &base = *BaseVuz();
    const TXiGroupe &groupes = *base.XiGroupe;
    TPtr<IServiceGroupePatch> service;
    for (const uint32_t n : groupes.TousLesNumeros()) {
        if (n == groupes.NumeroGroupeVide()) continue;
        const TColor couleur = base.RequetesGroupe->CouleurDeGroupe(n);
        if (couleur == TXiGroupe::CouleurParDefaut) continue;
        if (!service) {
            service = ServiceOuAbsent<IServiceGroupePatch>(u"IServiceGroupe"_s);
            if (!service) return;
        }
        service->ModifierCouleur(n, couleur);
    }
}

void TListePatcheursNetBaseDizudo::CorrigerDateEffetMinimum() {
    TBaseViVur &base = *BaseVuz();
    const double date = base.ParametresConfiguration->GetDateEffetMinimum();
    if (std::ranges::find(KMarqueursDateEffet, date) != std::end(KMarqueursDateEffet)) return;
    if (date >= base.RequetesDatesCycles->DateDebutAnnee() &&
        date <= base.RequetesDatesCycles->DateFinAnnee())
        return;
    const TPtr<IServiceParametresConfiguration> service =
        ServiceOuAbsent<IServiceParametresConfiguration>(u"IServiceParametresConfiguration"_s);
    if (service) service->ModifierDateEffetMinimum(-1, false);
}

void TListePatcheursNetBaseDizudo::ActiverMAJElevesImportSiecle() {
    const TXiEtablissementBase &etablissements = *BaseVuz()->XiEtablissementBase;
    const TCardinalDynArray lignes = etablissements.TousLesNumeros();
    if (lignes.isEmpty()) return;
    const TPtr<IServiceEtablissementBasePatch> service =
        ServiceOuAbsent<IServiceEtablissementBasePatch>(u"IServiceEtablissementBase"_s);
    if (!service) return;
    for (const uint32_t n : lignes) {
        TypeParametresImportSiecle parametres =
            etablissements.GetExistant(n).ParametresImportSiecle;
        parametres.Donnees.Inclure(DIS_MAJEleves);
        service->ModifierParametresImportSiecle(n, parametres);
    }
}

void TListePatcheursNetBaseDizudo::InitialiserMatierePrincipale() {
    const TPtr<IServiceRelationProfMatierePatch> service =
        ServiceOuAbsent<IServiceRelationProfMatierePatch>(u"IServiceRelationProfMatiere"_s);
    if (service) service->InitialiserMatierePrincipale();
}

// The co-teaching subject of older releases, unless something still names it.
void TListePatcheursNetBaseDizudo::SupprimerMatiereCoEnseignement() {
    const TXiMatiere &matieres = *BaseVuz()->XiMatiere;
    const uint32_t n = matieres.NumeroDeLibelleEtCode(u"CoEnseignement"_s, u"COENS"_s);
    if (n == 0 || matieres.Referencements().EstReference(n)) return;
    const TPtr<IServiceMatierePatch> service =
        ServiceOuAbsent<IServiceMatierePatch>(u"IServiceMatiere"_s);
    if (service) SansEchec([&] { service->Supprimer(n); });
}

// The not-designated and room-booking subjects belong to the not-designated family, and no
// other subject does; a subject without an existing family gets its default one.
void TListePatcheursNetBaseDizudo::CorrigerMetaMatieresAffecteesAuxMatieres() {
    const TBaseViVur &base = *BaseVuz();
    const TXiMatiere &matieres = *base.XiMatiere;
    const uint32_t nonDesignee = base.XiMetaMatiere->NumeroMetaMatiereNonDesignee();
    TCardinalDynArray fausses;
    for (const uint32_t n : matieres.TousLesNumeros()) {
        if (n == matieres.NumeroMatiereVide()) continue;
        const TypeMatiere &m = matieres.GetExistant(n);
        const bool speciale = m.OrigineCreation == OCMa_Util_NonDesignee ||
                              m.OrigineCreation == OCMa_Util_ReservationSalle;
        const uint32_t meta = m.NumeroMetaMatiere;
        if (meta == 0 || speciale != (meta == nonDesignee) || !base.XiMetaMatiere->Get(meta))
            fausses.append(n);
    }
    if (fausses.isEmpty()) return;
    if (const TPtr<IServiceMatierePatch> service =
            ServiceOuNonCorrigees<IServiceMatierePatch>(uint32_t(fausses.size())))
        for (const uint32_t n : fausses)
            CorrigerEnComptant([&] { service->AffecterMetaMatiereParDefaut(n); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsMatieres_RS_MetaMatieresAffectees));
}

// An establishment kept only as some pupil's school, which nothing names any more.
void TListePatcheursNetBaseDizudo::SupprimerEtablissementsInutilises() {
    const TXiEtablissement &etablissements = *BaseVuz()->XiEtablissement;
    const TypeUtilisationsEtablissement eleveSeul{UE_Eleve};
    TCardinalDynArray inutilises;
    for (const uint32_t n : etablissements.TousLesNumeros())
        if (etablissements.GetExistant(n).Utilisation == eleveSeul &&
            etablissements.EstSupprimable(n) && !etablissements.Referencements().EstReference(n))
            inutilises.append(n);
    if (inutilises.isEmpty()) return;
    if (const TPtr<IServiceEtablissementPatch> service =
            ServiceOuNonCorrigees<IServiceEtablissementPatch>(uint32_t(inutilises.size())))
        for (const uint32_t n : inutilises) CorrigerEnComptant([&] { service->Supprimer(n); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsMatieres_RS_EtablissementsInutilises));
}

// Walked in rank order, the ranks must rise from 1: a rank 0 or one shared by two families
// renumbers them all in display order. The unranked families at the end share their marker
// without counting as equal.
void TListePatcheursNetBaseDizudo::RenumeroterOrdreMetaMatieres() {
    TXiMetaMatiere &familles = *BaseVuz()->XiMetaMatiere;
    QList<uint32_t> ordres;
    for (const uint32_t n : familles.TousLesNumeros()) ordres.append(familles.GetExistant(n).Ordre);
    std::ranges::sort(ordres);
    uint32_t precedent = 0;
    bool egalite = false;
    for (const uint32_t ordre : ordres) {
        if (ordre == precedent) {
            egalite = true;
            break;
        }
        if (ordre == TXiMetaMatiere::OrdreIndefini) break;
        precedent = ordre;
    }
    if (egalite) familles.NormaliserOrdres(true);
}

// A call that raises is dropped.
void TListePatcheursNetBaseDizudo::CorrigerCodeBCNHistoireGeographie() {
    const uint32_t n = BaseVuz()->XiMetaMatiere->NumeroMetaMatiereHistoireGeographie();
    if (n == 0) return;
    const TPtr<IServiceMetaMatierePatch> service =
        ServiceOuAbsent<IServiceMetaMatierePatch>(u"IServiceMetaMatiere"_s);
    if (service) SansEchec([&] { service->ModifierCodeBCN(n, KCodeBCNHistoireGeographie); });
}

void TListePatcheursNetBaseDizudo::CopierAcademieDansCodeSIDISede() {
    const TXiEtablissement &etablissements = *BaseVuz()->XiEtablissement;
    TCardinalDynArray avecAcademie;
    for (const uint32_t n : etablissements.TousLesNumeros())
        if (!etablissements.GetExistant(n).Academie.isEmpty()) avecAcademie.append(n);
    if (avecAcademie.isEmpty()) return;
    const TPtr<IServiceEtablissementPatch> service =
        ServiceOuAbsent<IServiceEtablissementPatch>(u"IServiceEtablissement"_s);
    if (!service) return;
    for (const uint32_t n : avecAcademie)
        service->ModifierCodeSIDISede(n, etablissements.GetExistant(n).Academie);
}

// The departments of an Italian base become provinces of the same code and label, their
// contact details moved over; every department then goes (failed rows skipped: a department
// still named stays). Only the creation of a province is guarded; when it fails the contact
// details keep their department rather than lose their place.
void TListePatcheursNetBaseDizudo::ConvertirDepartementsEnProvinces() {
    const TBaseViVur &base = *BaseVuz();
    const TXiDepartement &departements = *base.XiDepartement;
    const TCardinalDynArray tous = departements.TousLesNumeros();
    if (tous.isEmpty()) return;
    TPtr<IServiceProvincePatch> provinces;
    TPtr<IServiceCoordonneesPatch> coordonnees;
    bool cherches = false;
    for (const uint32_t d : tous) {
        const TypeDepartement &dep = departements.GetExistant(d);
        if (dep.Code.trimmed().isEmpty()) continue;
        if (!cherches) {
            cherches = true;
            provinces = ServiceOuAbsent<IServiceProvincePatch>(u"IServiceProvince"_s);
            coordonnees = ServiceOuAbsent<IServiceCoordonneesPatch>(u"IServiceCoordonnees"_s);
            if (!provinces || !coordonnees) return;
        }
        uint32_t province =
            base.XiProvince->NumeroDeCodeEtLibelle(dep.Code.trimmed(), dep.Libelle.trimmed());
        if (province == 0) {
            const QString code = dep.Code, libelle = dep.Libelle;
            SansEchec([&] { province = provinces->Creer(code, libelle); });
        }
        const TCardinalDynArray lignes = base.XiCoordonnees->CoordonneesDuDepartement(d);
        if (province == 0 || lignes.isEmpty()) continue;
        coordonnees->ModifierNumeroDepartementTableau(lignes, 0, OOT_ContinuerSiErreur);
        coordonnees->ModifierNumeroProvinceTableau(lignes, province, OOT_ContinuerSiErreur);
    }
    const TPtr<IServiceDepartementPatch> service =
        ServiceOuAbsent<IServiceDepartementPatch>(u"IServiceDepartement"_s);
    if (service) service->SupprimerTableau(tous, OOT_ContinuerSiErreur);
}
