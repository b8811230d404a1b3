/*
 * Creates, changes and deletes countries in the base's XiPays table. Creation and the changes of
 * name and nationality send their write through Ecrire, which turns the table's refusal into a
 * duplicate message; the two changes get there through Changer, which reads the record, lets a
 * callback alter the copy and writes it back. A change of code writes directly. Deletion first
 * sets every reference it looks up to 0, through the services that own those records, and removes
 * the country last.
 */
#include "services/lieux/ServicePays.h"
#include "services/lieux/NomLieu.h"

#include "services/contrats/ServiceEleveGEPDirect.h"
#include "services/contrats/ServiceResponsableGEP.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesLieux.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceProfesseur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/CoordonneesMemoire.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/ResponsableGEP.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Pays.h"
#include "school/professeurs/Professeur.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// The name is put in by QString::arg, hence %1.
TAV_RESSOURCE(ServicePays, RS_NomObligatoire, "Le nom du pays doit être renseigné")
TAV_RESSOURCE(ServicePays, RS_Doublon, "Le pays %1 existe déjà")
TAV_RESSOURCE(ServicePays, RS_DoublonNationalite, "La nationalité existe déjà")
TAV_RESSOURCE(ServicePays, RS_CreationImpossible, "Création impossible !")
TAV_RESSOURCE(ServicePays, RS_ModificationImpossible, "Modification impossible !")

namespace {

QString TitreModificationPays() {
    return ChargerChaineRessourceTraduite(ServicePays_RS_ModificationImpossible);
}

QString DoublonNomPays(const QString &ANom) {
    return ChargerChaineRessourceTraduite(ServicePays_RS_Doublon).arg(ANom);
}

void VerifierNomPays(const QString &ANom, const QString &ATitre) {
    VerifierNomLieu(ANom, ChargerChaineRessourceTraduite(ServicePays_RS_NomObligatoire), ATitre);
}

// Each imported pupil given, its birth field AChamp set to 0 and written whole.
void EffacerPaysElevesGEP(TBaseViVur &ABase, const TCardinalDynArray &AEleves,
                          uint32_t TypeInfoNaissance::*AChamp) {
    // With nothing to clear, the service is not even requested.
    if (AEleves.isEmpty()) return;
    const TPtr<IServiceEleveGEPDirect> service = DonnerService<IServiceEleveGEPDirect>(ABase);
    for (const uint32_t n : AEleves) {
        TypeEleveGEP eleve = ABase.XiEleveGEP->GetExistant(n);
        // The pointer to member lets the same loop clear the country of birth or the nationality.
        // The rest of the record goes back as it was just read.
        eleve.InfoNaissance.*AChamp = 0;
        service->ModifierSurModele(n, eleve);
    }
}

} // namespace

// Methods and parameters are bound by name, so these texts must follow the IServicePays
// declaration. Creer is bound apart because its number is the output ANumeroCree.
void TServicePays::DefinirProxies() {
    TXiClientServeur_ *pays = BaseViVur()->XiPays;
    const auto info = InfoServiceInvocableAuto<IServicePays>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", pays);
    LierNumerosArticle(*info, {"ModifierNom", "ModifierNationalite", "ModifierCode", "Supprimer"},
                       "ANumeroPays", pays);
    // The leading :: is needed: inside the class, Creer alone would name the method that creates a
    // country.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Every EResultatAnnulation raised by AEcrire is reported as a duplicate, so the callback should
// hold the table write and nothing else. Other exceptions pass unchanged.
template <class F>
void TServicePays::Ecrire(const QString &ADoublon, const QString &ATitre, F AEcrire) {
    try {
        AEcrire();
    } catch (const EResultatAnnulation &) {
        throw EExceptionDoublon(ADoublon, ATitre);
    }
}

template <class F> void TServicePays::Changer(uint32_t ANumeroPays, F AChanger) {
    TXiPays &pays = *BaseViVur()->XiPays;
    TypePays p = pays.GetExistant(ANumeroPays);
    // AChanger runs outside Ecrire and before the write: when it throws, for a blank name for
    // instance, the exception reaches the caller as it is and the table is untouched. It alters p
    // and returns the message to use if the write is then refused.
    const QString doublon = AChanger(p);
    Ecrire(doublon, TitreModificationPays(), [&] { pays.Modifier(ANumeroPays, p); });
}

void TServicePays::Creer(const QString &ANom, const QString &ANationalite, const QString &ACode,
                         uint32_t &ANumeroCree) {
    // Set first, so that a refused creation leaves 0 and not an old number.
    ANumeroCree = 0;
    const QString titre = ChargerChaineRessourceTraduite(ServicePays_RS_CreationImpossible);
    VerifierNomPays(ANom, titre);
    // The record takes the code before the name and the nationality, unlike the parameters. All
    // three are strings, so a swap would compile unnoticed.
    const TypePays p{0, ACode, ANom, ANationalite};
    Ecrire(DoublonNomPays(ANom), titre, [&] { ANumeroCree = BaseViVur()->XiPays->Creer(p); });
}

void TServicePays::ModifierNom(uint32_t ANumeroPays, const QString &ANom) {
    Changer(ANumeroPays, [&](TypePays &P) {
        // The check throws before the copy is altered. The duplicate message quotes the new name,
        // the one that clashes.
        VerifierNomPays(ANom, TitreModificationPays());
        P.Nom = ANom;
        return DoublonNomPays(ANom);
    });
}

void TServicePays::ModifierNationalite(uint32_t ANumeroPays, const QString &ANationalite) {
    Changer(ANumeroPays, [&](TypePays &P) {
        P.Nationalite = ANationalite;
        return ChargerChaineRessourceTraduite(ServicePays_RS_DoublonNationalite);
    });
}

void TServicePays::ModifierCode(uint32_t ANumeroPays, const QString &ACode) {
    // The code is no key: every refusal passes as the table gives it.
    TXiPays &pays = *BaseViVur()->XiPays;
    TypePays p = pays.GetExistant(ANumeroPays);
    p.Code = ACode;
    pays.Modifier(ANumeroPays, p);
}

// The order matters: existence is checked before the transaction opens, the references are cleared
// inside it, and the country goes only when those lists have been dealt with. An exception on the
// way skips Valider, so the deletion is never validated half done.
void TServicePays::Supprimer(uint32_t ANumeroPays) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t p = ANumeroPays;
    base.XiPays->VerifierExistence(p, false);
    TGardeTransaction transaction(base);
    // Each list is read when its turn comes: the teachers' contact details, cleared with all
    // the others first, then name the country no more.
    if (const TCardinalDynArray c = base.XiCoordonnees->CoordonneesDuPays(p); !c.isEmpty())
        DonnerService<IServiceCoordonnees>(base)->ModifierNumeroPaysTableau(c, 0,
                                                                            OOT_AnnulerSiErreur);
    // Nationality and country of birth are separate fields with separate lists; a pupil who has
    // this country in both is handled twice.
    if (const TCardinalDynArray e = base.XiEleve->ElevesDePaysNationalite(p); !e.isEmpty())
        DonnerService<IServiceEleve>(base)->ModifierPaysNationaliteTableau(e, 0,
                                                                           OOT_AnnulerSiErreur);
    if (const TCardinalDynArray e = base.XiEleve->ElevesDePaysNaissance(p); !e.isEmpty())
        DonnerService<IServiceEleve>(base)->ModifierPaysNaissanceTableau(e, 0, OOT_AnnulerSiErreur);
    EffacerPaysElevesGEP(base, base.XiEleveGEP->ElevesGEPDePaysNaissance(p),
                         &TypeInfoNaissance::NumeroPaysNaissance);
    // This second pass reads each record again, so an imported pupil already cleared of the
    // country of birth keeps that 0 when the whole record is written.
    EffacerPaysElevesGEP(base, base.XiEleveGEP->ElevesGEPDePaysNationalite(p),
                         &TypeInfoNaissance::NumeroPaysNat);
    if (const TCardinalDynArray c = base.XiCoordonneesMemoire->CoordonneesDePays(p); !c.isEmpty())
        DonnerService<IServiceCoordonneesMemoire>(base)->ModifierPaysTableauMemoire(
            c, 0, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray t = base.XiProfesseur->ProfesseursDePays(p).Items(); !t.isEmpty())
        DonnerService<IServiceProfesseur>(base)->ModifierPaysTableau(t, 0, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray r = base.XiResponsableGEP->ResponsablesDePays(p); !r.isEmpty()) {
        const TPtr<IServiceResponsableGEP> service = DonnerService<IServiceResponsableGEP>(base);
        // Guardians are changed one at a time, unlike the lists above that are passed whole to
        // their service.
        for (const uint32_t n : r) service->ModifierPays(n, 0);
    }
    // Last of the writes, once the records found above no longer point to the country.
    base.XiPays->Supprimer({p});
    transaction.Valider();
}
