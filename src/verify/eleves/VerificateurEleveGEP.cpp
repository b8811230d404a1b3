/*
 * Repairs the references of imported pupils and removes the blanks around their names. The base
 * class declares one corrector for each reference field, and the derived class adds the name check
 * after them. Tester and Corriger each read the row again and trim the names themselves, so no
 * state passes between them. Corriger only supplies the actions and texts of a truncated name
 * correction, and CorrigerNomTronque chooses which of them to use.
 */
#include "verify/eleves/VerificateurEleveGEP.h"

#include "verify/contrats/ServiceEleveGEP.h"
#include "verify/tables/CorrectionNomTronque.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/eleves/EleveGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurEleveGEP, RS_ExisteDeja, "L'élève GEP numéro ")
TAV_RESSOURCE(VerificateurEleveGEP, RS_ExisteDejaFin, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurEleveGEP, RS_Espaces, "Le nom ou prénom de l'élève GEP numéro ")
TAV_RESSOURCE(VerificateurEleveGEP, RS_EspacesFin, " contient des espaces")
TAV_RESSOURCE(VerificateurEleveGEP, RS_Correction,
              "Correction nom et prénom de l'élève GEP numéro ")
TAV_RESSOURCE(VerificateurEleveGEP, RS_Suppression, "Suppression du EleveGEP numéro ")
TAV_RESSOURCE(VerificateurEleveGEP, RS_SansNomLibre,
              "Aucun nom libre pour corriger l'élève GEP numéro ")

void TVerificateurEleveGEP_Base::AjouterVerificateurs() {
    // Fields of nested records are named by their dotted path. The names are plain text, so
    // renaming a field in the record means changing it here too.
    for (const char16_t *champ :
         {u"InfoNaissance.NumeroVilleNaissance", u"InfoNaissance.NumeroPaysNat",
          u"InfoNaissance.NumeroPaysNaissance", u"InfoAnneeEnCours.NumeroMEFGEP",
          u"InfoAnneeEnCours.NumeroRegimeEleve", u"InfoAnneeEnCours.NumeroStatutEleve",
          u"InfoAnneePrecedente.NumeroMEFGEP", u"InfoAnneePrecedente.NumeroEtablissement",
          u"NumeroDivision", u"NumeroCoordonneesMemoire", u"NumeroProvenance",
          u"NumeroMotifDeSortie"})
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0u));
    // Read once: the verifier keeps the main base it was declared with.
    const uint32_t principal = static_cast<TBaseViVur *>(BaseXi())
                                   ->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    // Declared apart from the loop because its replacement is a number read from the base, not 0.
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroEtablissementBase"), principal));
}

void TVerificateurEleveGEP::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurEleveGEP::AjouterVerificateurs() {
    TVerificateurEleveGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNomPrenomEleveGEPSansTrim>());
}

void TVerificateurNomPrenomEleveGEPSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiEleveGEP &eleves = *BaseViVur()->XiEleveGEP;
    const TypeEleveGEP *e = eleves.Get(ANumero);
    // A row that no longer exists is no error.
    if (!e) return;
    const QString nom = SansBlancsAutour(e->Nom), prenom = SansBlancsAutour(e->Prenom);
    // Only the ends of the names count: a blank inside a compound name passes. One faulty name out
    // of the two is enough for an error.
    if (nom == e->Nom && prenom == e->Prenom) return;
    const QString n = QString::number(ANumero);
    // The lookup only chooses the wording. Both texts report the same fault on the same row, and
    // Corriger searches again for a free name instead of relying on this answer.
    const QString texte = eleves.NumeroParNomPrenomDate(nom, prenom, e->InfoNaissance.Date) != 0
                              ? TexteVerificateur(VerificateurEleveGEP_RS_ExisteDeja) + n +
                                    TexteVerificateur(VerificateurEleveGEP_RS_ExisteDejaFin)
                              : TexteVerificateur(VerificateurEleveGEP_RS_Espaces) + n +
                                    TexteVerificateur(VerificateurEleveGEP_RS_EspacesFin);
    GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurNomPrenomEleveGEPSansTrim::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TXiEleveGEP &eleves = *base.XiEleveGEP;
    const TypeEleveGEP *lu = eleves.Get(ANumero);
    if (!lu) return;
    const TPtr<IServiceEleveGEP> service =
        ServiceDeCorrection<IServiceEleveGEP>(base, QStringLiteral("IServiceEleveGEP"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // The changes are made on a copy, since the table is read only here and the row is written
    // through the service. The copy also keeps the birth date at hand for the search below.
    TypeEleveGEP eleve = *lu;
    const QString nom = SansBlancsAutour(eleve.Nom), prenom = SansBlancsAutour(eleve.Prenom);
    CorrigerNomTronque(AErreur, AOptions, ANumero,
                       {[&] { service->Supprimer(ANumero); },
                        // One suffix for both names, tried on the surname's candidates.
                        [&] {
                            // The suffix is what the candidate has beyond the trimmed surname.
                            // With "DUPONT" and "Jean", the candidate "DUPONT_1" gives mid(6) =
                            // "_1", so the pair looked up is "DUPONT_1" and "Jean_1" at the same
                            // birth date. The candidates must therefore begin with the whole
                            // trimmed surname.
                            return NomLibreApresTrim(nom, [&](const QString &ACandidat) {
                                const QString suffixe = ACandidat.mid(nom.size());
                                return eleves.NumeroParNomPrenomDate(ACandidat, prenom + suffixe,
                                                                     eleve.InfoNaissance.Date) != 0;
                            });
                        },
                        [&](const QString &ALibre) {
                            // The suffix is cut the same way as in the search, so the pair written
                            // is the pair found free. A surname accepted without a suffix leaves
                            // the first name simply trimmed.
                            eleve.Prenom = prenom + ALibre.mid(nom.size());
                            eleve.Nom = ALibre;
                            service->ModifierSurModele(ANumero, eleve);
                        },
                        TexteVerificateur(VerificateurEleveGEP_RS_Suppression),
                        TexteVerificateur(VerificateurEleveGEP_RS_SansNomLibre),
                        TexteVerificateur(VerificateurEleveGEP_RS_Correction)});
}
