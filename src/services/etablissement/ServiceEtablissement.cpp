/*
 * Carries out the operations on establishment rows: creation, whole-row and single-field changes,
 * contact details, deletion and the test that precedes it. The establishment row holds only the
 * number of its contact-details row, NumeroCoordonnees, with 0 for none, and the details
 * themselves are written through IServiceCoordonnees. Every change to a detail goes through
 * AvecCoordonnees, which works on the linked row or makes one and links it in the same
 * transaction. A deletion first frees the establishment from the rows that name it, then removes
 * it, and removes its details row last. DefinirProxies ties the numbers in the operations'
 * parameters to the tables they belong to.
 */
#include "services/etablissement/ServiceEtablissement.h"

#include "services/contrats/ServiceHistorique.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesSuiteNiveauClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceEleveGEP.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/RelationEtablissementLV1.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/familles/Historique.h"
#include "school/lieux/Coordonnees.h"
#include "school/professeurs/RelationProfesseurEtablissementVS.h"
#include "school/suivi/OrientationEleve.h"
#include "school/suivi/RelationOptionEtablissement.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/suivi/RelationSpecialiteEtablissement.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

namespace {

// The service of a table that names establishments, or nil while none is registered: its rows
// then stay, and the table refuses the establishment's deletion at the end.
template <class I> TPtr<I> ServiceRecense(const TBaseViVur &ABase) {
    // Callers test the returned pointer in an if before using it, whereas the result of
    // DonnerService is dereferenced at once further down.
    TPtr<I> service;
    TrouverService(ABase, service);
    return service;
}

} // namespace

// Methods and parameters are found by their names as strings, so the compiler does not notice when
// an operation or parameter is renamed in the contract: the names here must be changed with it.
// The serialisers are attached to info before it is handed to the generic proxy.
void TServiceEtablissement::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceEtablissement>();
    for (const char *m : {"CreerSurModele", "ModifierSurModele"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(
                QStringLiteral("AEtablissement"),
                ::Creer<TSerialisateurParametreArticle>(b.XiEtablissement));
    // Both creations return the new number through a parameter of the same name, so one call binds
    // the two to the establishment table.
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", b.XiEtablissement);
    // Every operation on one establishment names it ANumeroEtablissement.
    for (TInfoMethodeServiceInvocable *m : info->Methodes)
        for (int32_t i = 0; i < m->NombreParametres(); ++i)
            if (m->GetInfoParametre(i)->Nom == QLatin1String("ANumeroEtablissement"))
                m->AffecterSerialisateurParametre(
                    QStringLiteral("ANumeroEtablissement"),
                    ::Creer<TSerialisateurNumeroArticle>(b.XiEtablissement));
    // The names from here on are looked up in the description of IServiceEtablissement, not in the
    // definitions below, where the macros call the same parameter AValeur.
    LierNumerosArticle(*info, {"ModifierGenreEtablissement"}, "ANumeroGenreEtablissement",
                       b.XiGenreEtablissement);
    LierNumerosArticle(*info, {"ModifierZone"}, "ANumeroZone", b.XiZone);
    // A dotted name reaches a field inside a record parameter. The three places are bound twice,
    // here for the whole record and below for the operations that change one place alone.
    LierNumerosArticle(*info, {"ModifierCoordonnees"}, "ACoordonnees.NumeroVille", b.XiVille);
    LierNumerosArticle(*info, {"ModifierCoordonnees"}, "ACoordonnees.NumeroDepartement",
                       b.XiDepartement);
    LierNumerosArticle(*info, {"ModifierCoordonnees"}, "ACoordonnees.NumeroPays", b.XiPays);
    LierNumerosArticle(*info, {"ModifierVille"}, "ANumeroVille", b.XiVille);
    LierNumerosArticle(*info, {"ModifierDepartement"}, "ANumeroDepartement", b.XiDepartement);
    LierNumerosArticle(*info, {"ModifierPays"}, "ANumeroPays", b.XiPays);
    // The Elements suffix binds the numbers held in the array, not the array parameter itself.
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauEtablissements.Elements",
                       b.XiEtablissement);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    // The deletion test, the verifiers' creation and the patches stay within the process.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteEtablissement::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceEtablissementVerifie::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceEtablissementPatch::IID));
}

// --- creations and whole rows ---

void TServiceEtablissement::CreerSurModele(TypeEtablissement &AEtablissement,
                                           uint32_t &ANumeroCree) {
    // A model copied from another row would otherwise share its details row.
    AEtablissement.NumeroCoordonnees = 0;
    // The model comes in by reference, so the caller sees its NumeroCoordonnees set to 0 too. The
    // new establishment starts without a details row, and the first change to one of its details
    // makes it through AvecCoordonnees.
    ANumeroCree = BaseViVur()->XiEtablissement->Creer(AEtablissement);
}

void TServiceEtablissement::Creer(const QString &ANom, const QString &ANumeroRNE,
                                  TypeUtilisationsEtablissement AUtilisation,
                                  uint32_t &ANumeroCree) {
    TXiEtablissement &table = *BaseViVur()->XiEtablissement;
    // Starting from the table's default record gives the fields that have no parameter here their
    // default values, instead of leaving them to each caller.
    TypeEtablissement e = table.Defaut();
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    e.Utilisation = AUtilisation;
    ANumeroCree = table.Creer(e);
}

// Writes the model over the whole row except for two fields, which are put back from the stored
// row. A change of the details therefore cannot come through here: it needs ModifierCoordonnees or
// one of the operations on a single detail.
void TServiceEtablissement::ModifierSurModele(uint32_t ANumeroEtablissement,
                                              const TypeEtablissement &AEtablissement) {
    TXiEtablissement &table = *BaseViVur()->XiEtablissement;
    TypeEtablissement e = AEtablissement;
    // The stored link wins over the one in the model. With a stored NumeroCoordonnees of 12 and a
    // model holding 0, the row written still names 12; taking the model's 0 would leave details
    // row 12 with no establishment naming it.
    const TypeEtablissement stocke = table.GetExistant(ANumeroEtablissement);
    e.Ident = stocke.Ident;
    e.NumeroCoordonnees = stocke.NumeroCoordonnees;
    table.Modifier(ANumeroEtablissement, e);
}

// --- one field ---

#define TAV_CHAMP_SIMPLE(OPERATION, TYPE, CHAMP)                                                   \
    void TServiceEtablissement::OPERATION(uint32_t ANumeroEtablissement, TYPE AValeur) {           \
        TXiEtablissement &table = *BaseViVur()->XiEtablissement;                                   \
        VerifierArticleModifiable(&table, ANumeroEtablissement);                                   \
        ModifierArticle(table, ANumeroEtablissement,                                               \
                        [&](TypeEtablissement &E) { E.CHAMP = AValeur; });                         \
    }
// Each line defines one operation that checks that the row may be changed, then sets a single
// field through ModifierArticle. The second argument must be exactly the parameter type declared
// in the header, otherwise the definition matches no member of the class.
TAV_CHAMP_SIMPLE(ModifierNom, const QString &, Nom)
TAV_CHAMP_SIMPLE(ModifierAbreviation, const QString &, Abreviation)
TAV_CHAMP_SIMPLE(ModifierSigle, const QString &, Sigle)
TAV_CHAMP_SIMPLE(ModifierGenreEtablissement, uint32_t, NumeroGenreEtablissement)
TAV_CHAMP_SIMPLE(ModifierAcademie, const QString &, Academie)
TAV_CHAMP_SIMPLE(ModifierZone, uint32_t, NumeroZone)
TAV_CHAMP_SIMPLE(ModifierStatut, TypeStatutEtablissement, Statut)
TAV_CHAMP_SIMPLE(ModifierUtilisation, TypeUtilisationsEtablissement, Utilisation)
TAV_CHAMP_SIMPLE(ModifierNumeroRNE, const QString &, NumeroRNE)
TAV_CHAMP_SIMPLE(ModifierNumeroSIRET, const QString &, NumeroSIRET)
TAV_CHAMP_SIMPLE(ModifierREPPlus, bool, REPPlus)
TAV_CHAMP_SIMPLE(ModifierCodeSIDISede, const QString &, CodeSIDISede)
#undef TAV_CHAMP_SIMPLE

// --- details ---

TypeCoordonnees
TServiceEtablissement::VersCoordonnees(const TypeCoordonneesEtablissement &ACoordonnees,
                                       const TypeCoordonnees &AVierge) {
    // The copy of the blank record supplies a value for the fields of a details row that
    // ACoordonnees has no counterpart for.
    TypeCoordonnees c = AVierge;
    c.Adresse1 = ACoordonnees.Adresse1;
    c.Adresse2 = ACoordonnees.Adresse2;
    c.Adresse3 = ACoordonnees.Adresse3;
    c.Adresse4 = ACoordonnees.Adresse4;
    c.CodePostal = ACoordonnees.CodePostal;
    c.NumeroVille = ACoordonnees.NumeroVille;
    c.NumeroDepartement = ACoordonnees.NumeroDepartement;
    c.NumeroPays = ACoordonnees.NumeroPays;
    // The country codes stay those of the blank record.
    c.TelephoneFixe.SetNumero(ACoordonnees.TelSecretariat);
    // The establishment's three numbers are stored in the general telephone fields: secretariat in
    // TelephoneFixe, school office in TelephonePortable, fax in AutreTelephone. The TAV_DETAIL
    // lines below use the same pairing, and the two must stay in step, or a number written by one
    // path would be overwritten in another field's place by the other.
    c.TelephonePortable.SetNumero(ACoordonnees.TelScolarite);
    c.AutreTelephone.SetNumero(ACoordonnees.Fax);
    c.SiteInternet = ACoordonnees.SiteInternet;
    c.Email = ACoordonnees.EMail;
    return c;
}

// Common path of the changes to details. The caller gives two actions and exactly one of them
// runs: AModifier when the establishment already has a details row, ACreer when it has none.
void TServiceEtablissement::AvecCoordonnees(uint32_t ANumeroEtablissement,
                                            const TModificationDetail &AModifier,
                                            const TCreationDetail &ACreer) {
    TBaseViVur &b = *BaseViVur();
    TXiEtablissement &table = *b.XiEtablissement;
    // The check comes before the transaction is opened, so a refusal ends the call with nothing
    // begun.
    VerifierArticleModifiable(&table, ANumeroEtablissement);
    TypeEtablissement e = table.GetExistant(ANumeroEtablissement);
    TGardeTransaction garde(OuvrirTransaction());
    const auto coordonnees = DonnerService<IServiceCoordonnees>(b);
    // Zero means that no details row is linked. In the first branch the establishment row is not
    // written, since its link does not change.
    if (e.NumeroCoordonnees != 0) {
        AModifier(*coordonnees, e.NumeroCoordonnees);
    } else {
        // ACreer receives the field of the local copy by reference and puts the new number
        // straight into it; the write that follows stores the link. For example, establishment 7
        // with link 0 gets details row 31: e then holds 31, row 7 is written with it, and the next
        // change takes the first branch with 31.
        ACreer(*coordonnees, e.NumeroCoordonnees);
        table.Modifier(ANumeroEtablissement, e);
    }
    // An exception in either action or in the write of the link skips this line, so a new details
    // row is not kept without the establishment that names it.
    garde.Valider();
}

// Spares the operations on one detail from writing the creation themselves: they give the change
// for an existing row and the way to fill a blank record. The lambda holds ARemplir by reference,
// which works because AvecCoordonnees calls it before returning.
void TServiceEtablissement::ModifierDetail(uint32_t ANumeroEtablissement,
                                           const TModificationDetail &AModifier,
                                           const TRemplissageDetail &ARemplir) {
    AvecCoordonnees(ANumeroEtablissement, AModifier,
                    [&](IServiceCoordonnees &AService, uint32_t &ANumeroCree) {
                        // A row made for one detail holds that detail alone, the rest being the
                        // defaults of the contact-details table.
                        TypeCoordonnees c = BaseViVur()->XiCoordonnees->Defaut();
                        ARemplir(c);
                        AService.CreerSurModele(c, ANumeroCree);
                    });
}

// The macro writes the same value in two ways: through SETTER on a row that exists, and straight
// into CHAMP of the record for a new one. Both must stand for the same field, or the result would
// depend on whether the establishment already had details.
#define TAV_DETAIL(OPERATION, TYPE, CHAMP, SETTER)                                                 \
    void TServiceEtablissement::OPERATION(uint32_t ANumeroEtablissement, TYPE AValeur) {           \
        ModifierDetail(                                                                            \
            ANumeroEtablissement,                                                                  \
            [&](IServiceCoordonnees &AService, uint32_t ANumero) {                                 \
                AService.SETTER(ANumero, AValeur);                                                 \
            },                                                                                     \
            [&](TypeCoordonnees &C) { C.CHAMP = AValeur; });                                       \
    }
// The telephone lines assign a whole TypeTelephone, country code included, unlike VersCoordonnees,
// which sets only the number.
TAV_DETAIL(ModifierAdresse1, const QString &, Adresse1, ModifierAdresse1)
TAV_DETAIL(ModifierAdresse2, const QString &, Adresse2, ModifierAdresse2)
TAV_DETAIL(ModifierAdresse3, const QString &, Adresse3, ModifierAdresse3)
TAV_DETAIL(ModifierAdresse4, const QString &, Adresse4, ModifierAdresse4)
TAV_DETAIL(ModifierCodePostal, const QString &, CodePostal, ModifierCodePostal)
TAV_DETAIL(ModifierVille, uint32_t, NumeroVille, ModifierNumeroVille)
TAV_DETAIL(ModifierDepartement, uint32_t, NumeroDepartement, ModifierNumeroDepartement)
TAV_DETAIL(ModifierPays, uint32_t, NumeroPays, ModifierNumeroPays)
TAV_DETAIL(ModifierTelSecretariat, const TypeTelephone &, TelephoneFixe, ModifierTelephoneFixe)
TAV_DETAIL(ModifierTelScolarite, const TypeTelephone &, TelephonePortable,
           ModifierTelephonePortable)
TAV_DETAIL(ModifierFax, const TypeTelephone &, AutreTelephone, ModifierAutreTelephone)
TAV_DETAIL(ModifierSiteInternet, const QString &, SiteInternet, ModifierSiteInternet)
#undef TAV_DETAIL

void TServiceEtablissement::ModifierEmail(uint32_t ANumeroEtablissement, const QString &AEmail,
                                          bool ACorrDefautEmailAutorise) {
    AvecCoordonnees(
        ANumeroEtablissement,
        // An address already there: its permission always follows the new address.
        [&](IServiceCoordonnees &AService, uint32_t ANumero) {
            // ACorrDefautEmailAutorise has no effect on this path; it counts only when the details
            // row is created below.
            AService.ModifierEmail(ANumero, AEmail, true);
        },
        [&](IServiceCoordonnees &AService, uint32_t &ANumeroCree) {
            // The blank row is created first because ModifierEmail needs its number. The address
            // is then set through the service, rather than in the record, so that the permission
            // is handled in the same call.
            TypeCoordonnees c = BaseViVur()->XiCoordonnees->Defaut();
            AService.CreerSurModele(c, ANumeroCree);
            AService.ModifierEmail(ANumeroCree, AEmail, ACorrDefautEmailAutorise);
        });
}

void TServiceEtablissement::ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement &ACoordonnees) {
    // The record is built once, before the transaction, and serves both actions. It starts from
    // the blank record and not from the stored row, so what ACoordonnees does not carry is passed
    // on with its blank value.
    TypeCoordonnees c = VersCoordonnees(ACoordonnees, BaseViVur()->XiCoordonnees->Defaut());
    AvecCoordonnees(
        ANumeroEtablissement,
        [&](IServiceCoordonnees &AService, uint32_t ANumero) {
            AService.ModifierSurModele(ANumero, c);
        },
        [&](IServiceCoordonnees &AService, uint32_t &ANumeroCree) {
            AService.CreerSurModele(c, ANumeroCree);
        });
}

// --- deletion ---

void TServiceEtablissement::DetacherPartout(uint32_t ANumeroEtablissement) {
    // Two treatments are applied: relation and history rows are deleted, while pupils' rows are
    // kept and only lose their link. Each block asks for its service only when there are rows to
    // treat, so an unregistered service does not matter otherwise. No transaction is opened here:
    // the one in Supprimer covers all the blocks.
    TBaseViVur &b = *BaseViVur();
    const uint32_t n = ANumeroEtablissement;
    if (const TCardinalDynArray r =
            b.XiRelationOrientationEtablissement->RelationsDeLEtablissement(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceRelationOrientationEtablissement>(b))
            for (const uint32_t k : r) s->Supprimer(k);
    if (const TCardinalDynArray r =
            b.XiRelationSpecialiteEtablissement->RelationsDeLEtablissement(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceRelationSpecialiteEtablissement>(b))
            for (const uint32_t k : r) s->Supprimer(k);
    // A failing element raises in OOT_AnnulerSiErreur: the results need no reading.
    if (const TCardinalDynArray r = b.XiRelationOptionEtablissement->RelationsDeLEtablissement(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceRelationOptionEtablissement>(b))
            s->SupprimerTableau(r, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray r = b.XiRelationEtablissementLV1->NumerosDEtablissement(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceRelationEtablissementLV1>(b))
            s->SupprimerTableau(r, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray r = b.XiOrientationEleve->OrientationsDeEtablissement(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceOrientationEleve>(b))
            for (const uint32_t k : r) {
                // The row is read in full and given back with the link alone set to 0, so the
                // pupil keeps the rest of the orientation.
                TypeOrientationEleve o = b.XiOrientationEleve->GetExistant(k);
                o.NumeroEtablissement = 0;
                s->Modifier(k, o, false);
            }
    if (const TCardinalDynArray r = b.XiEleveGEP->ElevesGEPDeEtablissementPrecedent(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceEleveGEP>(b))
            for (const uint32_t k : r) {
                TypeEleveGEP e = b.XiEleveGEP->GetExistant(k);
                // Only the establishment number inside the previous-year information is cleared;
                // the rest of that record goes back as it was read.
                e.InfoAnneePrecedente.NumeroEtablissement = 0;
                s->ModifierSurModele(k, e);
            }
    // A pupil has two separate links, the last establishment and the previous year's. A pupil with
    // both on this establishment appears in both lists and is changed once in each block.
    if (const TCardinalDynArray r = b.XiEleve->ElevesDeDernierEtablissement(n); !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceEleve>(b))
            for (const uint32_t k : r) s->ModifierDernierEtablissement(k, 0);
    if (const TCardinalDynArray r = b.XiEleve->ElevesDeEtablissementPrecedent(n); !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceEleve>(b))
            s->ModifierEtablissementAnneePrecedenteTableau(r, 0, OOT_AnnulerSiErreur);
    // The rows go one at a time so that Existe can be asked just before each deletion. With rows
    // 4, 5 and 6, if deleting 4 also removes 5, then 5 is skipped and 6 is still deleted.
    if (const TypeListeCardinal r = b.XiHistorique->HistoriquesDEtablissement(n); r.Count() > 0)
        if (const auto s = ServiceRecense<IServiceHistorique>(b))
            // A family's deletion may take later rows of the list with it.
            for (const uint32_t k : r)
                if (b.XiHistorique->Existe(k)) s->Supprimer(TCardinalDynArray{k});
    if (const TCardinalDynArray r =
            b.XiRelationProfesseurEtablissementVS->NumerosRelationsDEtablissement(n);
        !r.isEmpty())
        if (const auto s = ServiceRecense<IServiceRelationProfesseurEtablissementVS>(b))
            s->SupprimerTableau(r, OOT_AnnulerSiErreur);
}

void TServiceEtablissement::Supprimer(uint32_t ANumeroEtablissement) {
    TBaseViVur &b = *BaseViVur();
    TXiEtablissement &table = *b.XiEtablissement;
    VerifierArticleSupprimable(&table, ANumeroEtablissement);
    // The copy is taken before the deletion because the number of the details row is needed after
    // the establishment is gone.
    const TypeEtablissement e = table.GetExistant(ANumeroEtablissement);
    TGardeTransaction garde(OuvrirTransaction());
    // This must come before the table's own deletion, which is refused while other rows still name
    // the establishment.
    DetacherPartout(ANumeroEtablissement);
    table.Supprimer(TCardinalDynArray{ANumeroEtablissement});
    // The details row goes once nothing names it: before, its table would refuse.
    if (e.NumeroCoordonnees != 0 && b.XiCoordonnees->Existe(e.NumeroCoordonnees))
        DonnerService<IServiceCoordonnees>(b)->Supprimer(e.NumeroCoordonnees);
    // Reached only if every step went through; an exception before it leaves the detached links,
    // the deletion and the details row unvalidated together.
    garde.Valider();
}

// Each number goes through Supprimer and so has its own transaction, its own detachment and its
// own removal of the details row.
TPtr<IResultat>
TServiceEtablissement::SupprimerTableau(std::span<const uint32_t> ATableauEtablissements,
                                        TypeOptionOperationTableau AOption) {
    // No transaction around the loop: the ones deleted before a failure stay deleted.
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauEtablissements,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiEtablissement);
}

// Gives two separate answers and changes nothing: the returned value says whether the deletion is
// allowed, and AEstUtilise reports on the pupil and history tables. Supprimer does not call it, so
// a caller who wants this test must make it first.
bool TServiceEtablissement::EstSupprimable(uint32_t ANumeroEtablissement, bool &AEstUtilise) {
    const TBaseViVur &b = *BaseViVur();
    const TXiEtablissement &table = *b.XiEtablissement;
    const TReferencementsXi &references = table.Referencements();
    const uint32_t n = ANumeroEtablissement;
    // Set before either return, so the caller can read it when the answer is false as well.
    AEstUtilise = references.EstReferenceHorsTable(n, *b.XiEleve) ||
                  references.EstReferenceHorsTable(n, *b.XiHistorique);
    if (!table.EstSupprimable(n)) return false;
    // Reached only when the table itself accepts the deletion; these tests can then only turn the
    // answer to false.
    return !references.EstReferenceHorsTable(n, *b.XiEtablissementBase) &&
           !references.EstReferenceHorsTable(n, *b.XiRelationProfesseurEtablissementVS) &&
           !references.EstReferenceHorsTable(n, *b.XiOrientationEleve);
}
