/*
 * Creates, completes, matches, deletes and counts the uses of towns in the school database.
 * Creations and edits end in Ecrire, which checks the name and turns the table's refusal into a
 * duplicate message; one-field edits get there through Changer, which rewrites a copy of the
 * stored row. The import search lists the towns of one name once and hands that list to three
 * searches, strictest first, before it edits or adds a town. Deletion resets the references other
 * tables hold, then removes the row, in one transaction. Throughout, the number 0 stands for no
 * town or no department.
 */
#include "services/lieux/ServiceVille.h"
#include "services/lieux/NomLieu.h"
#include "services/socle/SerialisateursArticles.h"

#include "services/contrats/ServiceEleveGEPDirect.h"
#include "services/contrats/ServiceResponsableGEP.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesLieux.h"
#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceProfesseur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/CoordonneesMemoire.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/Responsable.h"
#include "school/familles/ResponsableGEP.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesEtablissement.h"

#include "data/base/ServicesBase.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <optional>

// Ecrire puts the name of the refused town in place of %1, so a reworded duplicate message has to
// keep that marker.
TAV_RESSOURCE(ServiceVille, RS_NomObligatoire, "Le nom de la ville doit être renseigné")
TAV_RESSOURCE(ServiceVille, RS_Doublon, "La ville de %1 existe déjà")
TAV_RESSOURCE(ServiceVille, RS_CreationImpossible, "Création impossible !")
TAV_RESSOURCE(ServiceVille, RS_ModificationImpossible, "Modification impossible !")

namespace {

// Title of the errors raised by CreerSurModele, and so by Creer and by an import that adds a town.
QString TitreCreation() {
    return ChargerChaineRessourceTraduite(ServiceVille_RS_CreationImpossible);
}
// Title of the errors raised through Changer, including an import that completes a stored town.
QString TitreModification() {
    return ChargerChaineRessourceTraduite(ServiceVille_RS_ModificationImpossible);
}

// The row of the table's unique key: the name ignoring case (compared as that key compares
// it), the department and the code. Names equal ignoring case are equal ignoring case and
// accents too, so that row is among AMemeNom: the walk of the case-blind key serves the
// exact search as well, instead of a search of its own in the other key.
uint32_t VilleExacte(const TXiVille &AVilles, const TCardinalDynArray &AMemeNom,
                     const QString &ANom, uint32_t ADepartement, const QString &ACode) {
    // The first match can be returned at once, because the unique key leaves at most one such row.
    for (const uint32_t n : AMemeNom) {
        const TypeVille &v = AVilles.GetExistant(n);
        // A department of 0 is compared like any other number here: it matches only a town stored
        // without a department. The looser reading of 0 belongs to VilleCompatible.
        if (v.NumeroDepartement == ADepartement &&
            TBaseComparer::ComparerTexte(&v.Libelle, &ANom) == 0 &&
            TBaseComparer::ComparerTexte(&v.CodeCommuneInsee, &ACode) == 0)
            return n;
    }
    return 0;
}

// Among the towns of the name ignoring case and accents, those of exactly that department and
// code: the one equal ignoring case only, else the only other one; 0 when ambiguous or none.
uint32_t VilleProche(const TXiVille &AVilles, const TCardinalDynArray &AMemeNom,
                     const QString &ANom, uint32_t ADepartement, const QString &ACode) {
    // Two tallies are kept: towns whose name differs by case at most, and towns whose name also
    // differs by accents. Searching "Orleans" among "ORLEANS" and "Orléans", both of the right
    // department and code, gives one of each, and "ORLEANS" is returned.
    uint32_t premier = 0, second = 0;
    int32_t premiers = 0, seconds = 0;
    for (const uint32_t n : AMemeNom) {
        const TypeVille &v = AVilles.GetExistant(n);
        // Both values must be equal, so a missing department or code on one side only rules the
        // town out.
        if (v.NumeroDepartement != ADepartement || v.CodeCommuneInsee != ACode) continue;
        if (v.Libelle.compare(ANom, Qt::CaseInsensitive) == 0) {
            premier = n;
            ++premiers;
        } else {
            second = n;
            ++seconds;
        }
    }
    // One case-only match is enough to set the accent variants aside. Two of them give 0 even when
    // there is a single accent variant, since the better group is already ambiguous.
    if (premiers) return premiers == 1 ? premier : 0;
    return seconds == 1 ? second : 0;
}

// The one town the department and code do not contradict (0 or empty on either side
// contradicts nothing); 0 when none or several.
uint32_t VilleCompatible(const TXiVille &AVilles, const TCardinalDynArray &AMemeNom,
                         uint32_t ADepartement, const QString &ACode) {
    // Given department 7 and an empty code, a town stored with (7, "X1") fits and so does one
    // stored with (0, ""). If both exist the answer is 0; if only one does, it is returned.
    uint32_t candidat = 0;
    for (const uint32_t n : AMemeNom) {
        const TypeVille &v = AVilles.GetExistant(n);
        if (ADepartement && v.NumeroDepartement && v.NumeroDepartement != ADepartement) continue;
        if (!ACode.isEmpty() && !v.CodeCommuneInsee.isEmpty() && v.CodeCommuneInsee != ACode)
            continue;
        // A second fit ends the walk with 0, as the caller writes its department and code into the
        // town returned and must not pick one of several at random.
        if (candidat) return 0;
        candidat = n;
    }
    return candidat;
}

// Brings the signed sizes of the lists to the unsigned 32-bit type of the interface's counters.
uint32_t Compter(qsizetype ANombre) { return static_cast<uint32_t>(ANombre); }

} // namespace

// Declares which parameters of the interface carry row numbers, and of which table, before the
// description goes to the proxy. Methods and parameters are named by text, so a rename in
// TAV_METHODES_IServiceVille has to be repeated here.
void TServiceVille::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    TXiClientServeur_ *villes = b.XiVille;
    const auto info = InfoServiceInvocableAuto<IServiceVille>();
    LierNumerosArticle(*info, {"CreerSurModele", "Creer", "TrouverOuModifierOuCreerVille"},
                       "ANumeroCree", villes);
    LierNumerosArticle(
        *info, {"ModifierLibelle", "ModifierDepartement", "ModifierCodeCommuneInsee", "Supprimer"},
        "ANumeroVille", villes);
    LierNumerosArticle(*info, {"Creer", "ModifierDepartement"}, "ANumeroDepartement",
                       b.XiDepartement);
    // AVille is a whole row rather than a number, so it gets an article serializer built on the
    // town table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AVille"),
                                         ::Creer<TSerialisateurParametreArticle>(villes));
    // The parameter is an open array, so the binding names its elements instead of the parameter
    // itself.
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauVilles.Elements", villes);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteVille::IID));
}

// The name is checked before AEcrire runs, so a blank name never reaches the table. Any
// EResultatAnnulation leaving AEcrire is reported as a duplicate, which is why AEcrire should hold
// the table write and nothing else that may cancel; other exceptions pass through unchanged.
template <class F>
void TServiceVille::Ecrire(const TypeVille &AVille, const QString &ATitre, F AEcrire) {
    VerifierNomLieu(AVille.Libelle, ChargerChaineRessourceTraduite(ServiceVille_RS_NomObligatoire),
                    ATitre);
    try {
        AEcrire();
    } catch (const EResultatAnnulation &) {
        throw EExceptionDoublon(
            ChargerChaineRessourceTraduite(ServiceVille_RS_Doublon).arg(AVille.Libelle), ATitre);
    }
}

// AChanger works on a copy, and the stored row changes only when villes.Modifier runs. The name is
// checked again even when another field is edited, because the whole row is written back.
template <class F> void TServiceVille::Changer(uint32_t ANumeroVille, F AChanger) {
    TXiVille &villes = *BaseViVur()->XiVille;
    TypeVille v = villes.GetExistant(ANumeroVille);
    AChanger(v);
    Ecrire(v, TitreModification(), [&] { villes.Modifier(ANumeroVille, v); });
}

// ANumeroCree is set to 0 first and receives the number only from a successful write, so it stays
// 0 when Ecrire throws.
void TServiceVille::CreerSurModele(TypeVille &AVille, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    Ecrire(AVille, TitreCreation(), [&] { ANumeroCree = BaseViVur()->XiVille->Creer(AVille); });
}

// Goes through CreerSurModele so that both ways of creating a town share the same name check and
// duplicate message.
void TServiceVille::Creer(const QString &ALibelle, uint32_t ANumeroDepartement,
                          const QString &ACodeCommuneInsee, uint32_t &ANumeroCree) {
    TypeVille v{0, ALibelle, ANumeroDepartement, ACodeCommuneInsee};
    CreerSurModele(v, ANumeroCree);
}

// ANumeroCree receives the number of the town kept, whether it was found, completed or created.
// With "Orleans", department 7 and code "X1", a stored ("Orléans", 7, "X1") is returned by
// VilleProche unwritten, while a stored ("Orléans", 0, "") is found by VilleCompatible and
// completed to (7, "X1").
void TServiceVille::TrouverOuModifierOuCreerVille(const QString &ALibelleVille,
                                                  const QString &ACodeDepartement,
                                                  const QString &ANomDepartement,
                                                  const QString &ACodeCommuneInsee,
                                                  uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    const QString nom = SansBlancsAuxBords(ALibelleVille);
    // Leaves before the department is looked up, so a blank town name cannot create a department.
    if (nom.isEmpty()) return;
    // Opened before the first write only: a town found as it stands leaves nothing to undo.
    std::optional<TGardeTransaction> transaction;
    const QString codeDepartement = SansBlancsAuxBords(ACodeDepartement);
    uint32_t departement = 0;
    if (!codeDepartement.isEmpty()) {
        departement = base.XiDepartement->NumeroDeCode(codeDepartement);
        if (!departement) {
            // The transaction starts with the department, so that a later failure on the town
            // undoes the new department as well.
            transaction.emplace(base);
            // An empty department name is replaced by the code: code "45" without a name creates a
            // department named "45".
            DonnerService<IServiceDepartement>(base)->Creer(
                codeDepartement, ANomDepartement.isEmpty() ? ACodeDepartement : ANomDepartement,
                departement);
        }
    }
    TXiVille &villes = *base.XiVille;
    // One walk of the case-blind key serves the three searches.
    const TCardinalDynArray memeNom = villes.VillesDeLibelle(nom);
    uint32_t ville = VilleExacte(villes, memeNom, nom, departement, ACodeCommuneInsee);
    if (!ville) {
        // A close match is kept as stored; the spelling of the import does not replace its name.
        ville = VilleProche(villes, memeNom, nom, departement, ACodeCommuneInsee);
        if (!ville) {
            // The transaction may already be open for the department. Calling emplace again would
            // destroy that guard, and with it the transaction holding the new department.
            if (!transaction) transaction.emplace(base);
            ville = VilleCompatible(villes, memeNom, departement, ACodeCommuneInsee);
            if (ville)
                Changer(ville, [&](TypeVille &AVille) {
                    // Only values the import supplies are written, so an empty field never erases
                    // what the town already has.
                    if (departement) AVille.NumeroDepartement = departement;
                    if (!ACodeCommuneInsee.isEmpty()) AVille.CodeCommuneInsee = ACodeCommuneInsee;
                });
            else
                Creer(nom, departement, ACodeCommuneInsee, ville);
        }
    }
    if (transaction) transaction->Valider();
    // Set after the validation, so the caller still reads 0 if any write above throws.
    ANumeroCree = ville;
}

void TServiceVille::ModifierLibelle(uint32_t ANumeroVille, const QString &ALibelle) {
    Changer(ANumeroVille, [&](TypeVille &AVille) { AVille.Libelle = ALibelle; });
}

// A number of 0 leaves the town without a department, which is how the searches above read it.
void TServiceVille::ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) {
    Changer(ANumeroVille,
            [&](TypeVille &AVille) { AVille.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(uint32_t ANumeroVille,
                                             const QString &ACodeCommuneInsee) {
    Changer(ANumeroVille, [&](TypeVille &AVille) {
        AVille.CodeCommuneInsee = SansBlancsAuxBords(ACodeCommuneInsee);
    });
}

// The existence check comes before the transaction, and the town's row goes last, once the rows
// that named it have been set to 0. Each service is called only when its list is not empty.
void TServiceVille::Supprimer(uint32_t ANumeroVille) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t v = ANumeroVille;
    base.XiVille->VerifierExistence(v, false);
    TGardeTransaction transaction(base);
    if (const TCardinalDynArray c = base.XiCoordonnees->CoordonneesDeVille(v); !c.isEmpty())
        DonnerService<IServiceCoordonnees>(base)->ModifierNumeroVilleTableau(c, 0,
                                                                             OOT_AnnulerSiErreur);
    if (const TCardinalDynArray c = base.XiCoordonneesMemoire->CoordonneesDeVille(v); !c.isEmpty())
        DonnerService<IServiceCoordonneesMemoire>(base)->ModifierVilleTableauMemoire(
            c, 0, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray e = base.XiEleve->ElevesDeVilleNaissance(v); !e.isEmpty())
        DonnerService<IServiceEleve>(base)->ModifierVilleNaissanceTableau(e, 0,
                                                                          OOT_AnnulerSiErreur);
    // These rows are edited one at a time: the stored pupil is copied, only the town of birth is
    // cleared, and the whole copy is written through the service.
    if (const TCardinalDynArray e = base.XiEleveGEP->ElevesGEPDeVilleNaissance(v); !e.isEmpty()) {
        const TPtr<IServiceEleveGEPDirect> service = DonnerService<IServiceEleveGEPDirect>(base);
        for (const uint32_t n : e) {
            TypeEleveGEP eleve = base.XiEleveGEP->GetExistant(n);
            eleve.InfoNaissance.NumeroVilleNaissance = 0;
            service->ModifierSurModele(n, eleve);
        }
    }
    if (const TCardinalDynArray p = base.XiProfesseur->ProfesseursAvecNumeroVilleNaissance(v);
        !p.isEmpty())
        DonnerService<IServiceProfesseur>(base)->ModifierVilleNaissanceTableau(p, 0,
                                                                               OOT_AnnulerSiErreur);
    // The numbers are gathered in a local list before the loop, so a guardian losing its town does
    // not disturb the walk.
    if (const TCardinalDynArray r = base.XiResponsableGEP->ResponsablesDeVille(v); !r.isEmpty()) {
        const TPtr<IServiceResponsableGEP> service = DonnerService<IServiceResponsableGEP>(base);
        for (const uint32_t n : r) service->ModifierVille(n, 0);
    }
    base.XiVille->Supprimer({v});
    transaction.Valider();
}

// Each number goes through Supprimer, so references are cleared exactly as for a single deletion.
// AOption is given both to the transactional wrapper and to the walk, which must agree on how
// errors are handled.
TPtr<IResultat> TServiceVille::SupprimerTableau(std::span<const uint32_t> ATableauVilles,
                                                TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    return SurTableauTransactionnel(base, AOption, [&] {
        return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauVilles,
                                AOption, CreerResultatSuppressionTableauPartielle(false),
                                base.XiVille);
    });
}

// Reads only. The counters overlap: one pupil both born and living in the town adds 1 to
// ANbElevesNes and 1 to ANbEleves, so their sum is not a number of people.
bool TServiceVille::CompterUtilisationsVille(uint32_t ANumeroVille, uint32_t &ANbElevesNes,
                                             uint32_t &ANbElevesGEPNes,
                                             uint32_t &ANbCoordonneesMemoire, uint32_t &ANbEleves,
                                             uint32_t &ANbResponsables, uint32_t &ANbProfesseurs,
                                             uint32_t &ANbPersonnels, uint32_t &ANbInspecteurs,
                                             uint32_t &ANbEtablissements) {
    const TBaseViVur &base = *BaseViVur();
    const uint32_t v = ANumeroVille;
    ANbElevesNes = Compter(base.XiEleve->ElevesDeVilleNaissance(v).size());
    ANbElevesGEPNes = Compter(base.XiEleveGEP->ElevesGEPDeVilleNaissance(v).size());
    ANbCoordonneesMemoire = Compter(base.XiCoordonneesMemoire->CoordonneesDeVille(v).size());
    ANbEleves = Compter(base.XiEleve->ElevesDeVille(v).size());
    ANbResponsables = Compter(base.XiResponsable->ResponsablesDeVille(v).Count());
    // From here on the queries return a number directly instead of a list to measure.
    ANbProfesseurs = Compter(base.XiProfesseur->NombreProfesseursDeVille(v));
    ANbPersonnels = Compter(base.XiPersonnel->NombrePersonnelsDeVille(v));
    ANbInspecteurs = Compter(base.XiInspecteurPedagogique->NombreInspecteursDeVille(v));
    ANbEtablissements = Compter(base.RequetesEtablissement->NombreEtablissementsDeVille(v));
    return true;
}
