// The connection and authentication kinds of the login rows, set from the field of the person
// that points to each row.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServiceAuthentifiant.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/Authentifiant.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <array>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

// Walks six tables of people and brings the login rows they point to in line with the kind of
// person and the field that holds the number. One generic routine serves the six tables: it
// compares each row, has the wrong ones rewritten through the service and builds a framed text
// block of counts. The service, its lookup flags and the list of blocks are shared by the six
// passes, which run one after the other. The blocks end up in one single error, and a summary line
// is added when some rows could not be changed.
TAV_RESSOURCE(PatchsAuthentifiants, RS_Responsables, "responsables")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Professeurs, "professeurs")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Personnels, "personnels")
TAV_RESSOURCE(PatchsAuthentifiants, RS_MaitresDeStage, "maîtres de stage")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Inspecteurs, "inspecteurs")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Eleves, "élèves")
TAV_RESSOURCE(PatchsAuthentifiants, RS_NombreTotal_SD, "---> Nombre total de %s : %d")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Corriges_DDD,
              "---> Genres Connexion / Authentifiant corrigés : %d (Dizudo), %d (ENT), %d (CAS)")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Velmar_D, "%d (Velmar)")
TAV_RESSOURCE(PatchsAuthentifiants, RS_Titre, "CorrigerGenresConnexionAuthentifiants")

namespace {

// A refused change is retried with one more login suffix at most this many times; then the
// row is left as it is and counted as not corrected.
constexpr int32_t KSuffixesLoginMax = 99;
// Length of the asterisk lines that open and close a population's block.
constexpr qsizetype KLargeurCadre = 102;

// The counters of one population, by authentication kind.
using TypeCompteurs = std::array<int32_t, 4>;

// Places 0 to 2 follow the order of the three numbers in the corrected-kinds text; any other kind
// falls in place 3, which is printed for the teachers alone.
int32_t IndiceCompteur(TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
    case GAut_Dizudo: return 0;
    case GAut_ENT: return 1;
    case GAut_CAS: return 2;
    default: return 3;
    }
}

} // namespace

// The row A given the kinds K and G: false when the change was refused with every suffix.
static bool CorrigerAuthentifiant(TXiAuthentifiant &AAuthentifiants,
                                  IServiceAuthentifiant &AService, uint32_t A,
                                  TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                                  TypeCompteurs &ACompteurs) {
    // Number 0, a number with no row and a row that already has both kinds all count as success,
    // since nothing is left to do.
    const TypeAuthentifiant *lu = A ? AAuthentifiants.Get(A) : nullptr;
    if (!lu || (lu->GenreConnexion == AConnexion && lu->GenreAuthentifiant == AGenre)) return true;
    // Counted under the kind wanted, not the one found, and before the attempt, so a row that is
    // refused to the end is in this figure too.
    ++ACompteurs[IndiceCompteur(AGenre)];
    // The changes are made on a copy, which also carries the growing login from one attempt to the
    // next.
    TypeAuthentifiant copie = *lu;
    copie.GenreConnexion = AConnexion;
    copie.GenreAuthentifiant = AGenre;
    // The first attempt keeps the login as it is, so there are at most 100 attempts: one plain and
    // 99 with a suffix.
    for (int32_t n = 0;; ++n) {
        try {
            AService.Modifier(A, copie, false);
            return true;
        } catch (const std::exception &) {
            // Any standard exception leads to a retry, whatever its cause; the last refusal leaves
            // before another suffix is added.
            if (n == KSuffixesLoginMax) return false;
        }
        // The suffixes accumulate: the first value, then 1, then 2...
        copie.Login.Affecter(copie.Login.ValeurEnClair() + QString::number(n + 1));
    }
}

void TListePatcheursNetBaseDizudo::CorrigerGenresConnexionAuthentifiants() {
    TBaseViVur &base = *BaseVuz();
    TPtr<IServiceAuthentifiant> service;
    // Two flags are needed because a null service alone cannot tell "not looked up yet" from
    // "looked up and not found".
    bool cherche = false, absent = false;
    QStringList blocs;
    // One population: its table's rows in ascending number, each field in the order given.
    const auto population =
        [&]<class TTable, class TRecord>(
            const TChaineRessource &ATexte, TTable &ATable, TypeGenreConnexion AConnexion,
            std::initializer_list<std::pair<uint32_t TRecord::*, TypeGenreAuthentifiant>> AChamps,
            bool AAvecVelmar) {
            // Once the service is known to be missing, the remaining populations are skipped.
            if (absent) return;
            TypeCompteurs compteurs{};
            for (const uint32_t n : ATable.TousLesNumeros()) {
                const TRecord *personne = ATable.Get(n);
                if (!personne) continue;
                // A person may have several login rows, one per field, and each gets the
                // authentication kind paired with its field, while the connection kind is the same
                // for the whole population.
                for (const auto &[champ, genre] : AChamps) {
                    const uint32_t a = personne->*champ;
                    const TypeAuthentifiant *lu = a ? base.XiAuthentifiant->Get(a) : nullptr;
                    // The same test as in CorrigerAuthentifiant, made here first so that rows
                    // already right neither trigger the service lookup nor enter the corrected
                    // count.
                    if (!lu ||
                        (lu->GenreConnexion == AConnexion && lu->GenreAuthentifiant == genre))
                        continue;
                    if (!cherche) {
                        cherche = true;
                        service =
                            ServiceOuAbsent<IServiceAuthentifiant>(u"IServiceAuthentifiant"_s);
                    }
                    if (!service) {
                        // This can only happen at the first row to change, before anything is
                        // counted, so no block is lost by leaving here.
                        absent = true;
                        return;
                    }
                    if (CorrigerAuthentifiant(*base.XiAuthentifiant, *service, a, AConnexion, genre,
                                              compteurs))
                        ++FNbCorrigees;
                    else
                        ++FNbNonCorrigees;
                }
            }
            // All counters at zero means no change was tried, and the population gets no block.
            if (compteurs == TypeCompteurs{}) return;
            QString corriges =
                Format(ChargerChaineRessourceTraduite(PatchsAuthentifiants_RS_Corriges_DDD),
                       compteurs[0], compteurs[1], compteurs[2]);
            if (AAvecVelmar)
                corriges += Format(ChargerChaineRessourceTraduite(PatchsAuthentifiants_RS_Velmar_D),
                                   compteurs[3]);
            const QString cadre(KLargeurCadre, u'*');
            // The total is the number of articles in the table, not the number of rows examined or
            // changed.
            blocs << QStringList{cadre,
                                 Format(ChargerChaineRessourceTraduite(
                                            PatchsAuthentifiants_RS_NombreTotal_SD),
                                        ChargerChaineRessourceTraduite(ATexte),
                                        int32_t(ATable.NombreArticles())),
                                 corriges, cadre}
                         .join(u"\r\n"_s);
        };
    // The table and record types are spelled out because the record type cannot be deduced from
    // the nested braces of the field list.
    population.template operator()<TXiResponsable, TypeResponsable>(
        PatchsAuthentifiants_RS_Responsables, *base.XiResponsable, GConnex_Resp,
        {{&TypeResponsable::NumeroAuthentifiant, GAut_Dizudo},
         {&TypeResponsable::NumeroAuthentifiantENT, GAut_ENT},
         {&TypeResponsable::NumeroAuthentifiantCAS, GAut_CAS}},
        false);
    // The one population with a fourth field, hence the true at the end, which adds the fourth
    // counter to the text.
    population.template operator()<TXiProfesseur, TypeProfesseur>(
        PatchsAuthentifiants_RS_Professeurs, *base.XiProfesseur, GConnex_PersonnelProfs,
        {{&TypeProfesseur::NumeroAuthentifiant, GAut_Dizudo},
         {&TypeProfesseur::NumeroAuthentifiantENT, GAut_ENT},
         {&TypeProfesseur::NumeroAuthentifiantCAS, GAut_CAS},
         {&TypeProfesseur::NumeroAuthentifiantVelmar, GAut_Velmar}},
        true);
    // The staff share the connection kind of the teachers; only their table and fields differ.
    population.template operator()<TXiPersonnel, TypePersonnel>(
        PatchsAuthentifiants_RS_Personnels, *base.XiPersonnel, GConnex_PersonnelProfs,
        {{&TypePersonnel::NumeroAuthentifiant, GAut_Dizudo},
         {&TypePersonnel::NumeroAuthentifiantENT, GAut_ENT},
         {&TypePersonnel::NumeroAuthentifiantCAS, GAut_CAS}},
        false);
    population.template operator()<TXiMaitreDeStage, TypeMaitreDeStage>(
        PatchsAuthentifiants_RS_MaitresDeStage, *base.XiMaitreDeStage, GConnex_MaitresStages,
        {{&TypeMaitreDeStage::NumeroAuthentifiant, GAut_Dizudo},
         {&TypeMaitreDeStage::NumeroAuthentifiantENT, GAut_ENT},
         {&TypeMaitreDeStage::NumeroAuthentifiantCAS, GAut_CAS}},
        false);
    // Inspectors take the academy's connection kind.
    population.template operator()<TXiInspecteurPedagogique, TypeInspecteurPedagogique>(
        PatchsAuthentifiants_RS_Inspecteurs, *base.XiInspecteurPedagogique, GConnex_Academie,
        {{&TypeInspecteurPedagogique::NumeroAuthentifiant, GAut_Dizudo},
         {&TypeInspecteurPedagogique::NumeroAuthentifiantENT, GAut_ENT},
         {&TypeInspecteurPedagogique::NumeroAuthentifiantCAS, GAut_CAS}},
        false);
    population.template operator()<TXiEleve, TypeEleve>(
        PatchsAuthentifiants_RS_Eleves, *base.XiEleve, GConnex_Eleves,
        {{&TypeEleve::NumeroAuthentifiant, GAut_Dizudo},
         {&TypeEleve::NumeroAuthentifiantENT, GAut_ENT},
         {&TypeEleve::NumeroAuthentifiantCAS, GAut_CAS}},
        false);
    // All the blocks go out as one error, in the order of the calls above; a base with nothing to
    // correct reports none.
    if (!blocs.isEmpty()) AjouterErreur(NouvelleErreur(blocs.join(u"\r\n"_s)));
    // The rows left as they were after every suffix; the blocks count only the changes tried.
    if (FNbNonCorrigees > 0)
        AjouterBilan(ChargerChaineRessourceTraduite(PatchsAuthentifiants_RS_Titre));
}
