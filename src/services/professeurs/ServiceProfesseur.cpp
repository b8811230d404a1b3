/*
 * Creates teachers and alters their working-time limits, half-board days and disciplines. The
 * limits live in a separate constraints row that the teacher row points to, so each limit setter
 * passes a small lambda to ChangerContraintes, which does the checks, the write and the
 * transaction. Half-board days and disciplines are link rows, brought into line with the given
 * list. The array forms run the single form on each teacher through SurTableau. The operations at
 * the end refuse by throwing before they touch any data.
 */
#include "services/professeurs/ServiceProfesseur.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "verify/contrats/ServiceAuthentifiant.h"

#include "school/base/BaseViVur.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/requetes/RequetesAuthentifiant.h"
#include "school/types/GenresVieScolaire.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ResultatsBase.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>

TAV_RESSOURCE(ServiceVuz_Professeur, RS_OperationIndisponible,
              "Cette opération sur les professeurs n'est pas disponible ici")

namespace {

// Being [[noreturn]], it can be the whole body of a method that returns a TPtr<IResultat>: no
// return statement has to follow the call.
[[noreturn]] void Indisponible() {
    throw Exception(ChargerChaineRessourceTraduite(ServiceVuz_Professeur_RS_OperationIndisponible));
}

// The initial account of each kind a teacher holds, where his row names no live one: the login
// by the kind's default rule from his names, the kind's default password.
void CompleterAuthentifiants(TBaseViVur &ABase, TypeProfesseur &AProfesseur) {
    const TRequetesAuthentifiantProfesseur &requetes = *ABase.RequetesAuthentifiantProfesseur;
    const TPtr<IServiceAuthentifiant> service = DonnerService<IServiceAuthentifiant>(ABase);
    // Each pair ties an account kind to the teacher field that holds its account number, as a
    // pointer to member, so one loop body serves the three kinds. A further kind needs only its
    // own pair here.
    for (const auto &[genre, champ] :
         {std::pair{GAut_Dizudo, &TypeProfesseur::NumeroAuthentifiant},
          std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
          std::pair{GAut_Velmar, &TypeProfesseur::NumeroAuthentifiantVelmar}}) {
        // An account that still exists is kept as it is, so only the kinds without one get a new
        // login and password.
        if (ABase.XiAuthentifiant->Existe(AProfesseur.*champ)) continue;
        TypeAuthentifiant a = ABase.XiAuthentifiant->Defaut();
        a.GenreAuthentifiant = genre;
        a.GenreConnexion = GConnex_PersonnelProfs;
        requetes.LoginParDefaut(a.Login, AProfesseur.Nom, AProfesseur.Prenom, genre, 0);
        requetes.MotDePasseParDefaut(a.MotDePasse, genre);
        a.MD5MotDePasse = TypeEmpreinteMD5{};
        // The new account's number lands in the field of the teacher held in memory, not in his
        // table row; the caller has to save AProfesseur afterwards, as Creer does.
        service->Creer(a, AProfesseur.*champ);
    }
}

} // namespace

void TServiceProfesseur::DefinirProxies() {
    // The leading :: is needed: inside this class a bare Creer means the service's own method,
    // which hides the free function template.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceProfesseur::IID));
}

void TServiceProfesseur::Creer(const QString &ANom, const QString &APrenom, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    // Set to 0 first and given its real value only after Valider: if a step throws, the caller is
    // left with 0 and not with the number of a teacher that was rolled back.
    ANumeroCree = 0;
    TGardeTransaction transaction(base);
    TypeProfesseur p = base.XiProfesseur->Defaut();
    p.Nom = ANom;
    p.Prenom = APrenom;
    // The constraints row and the accounts come before the teacher row because that row stores
    // their numbers; the half-board links come after it because they need his.
    p.NumeroContraintes =
        base.XiContraintesProfesseur->Creer(base.XiContraintesProfesseur->Defaut());
    CompleterAuthentifiants(base, p);
    const uint32_t cree = base.XiProfesseur->Creer(p);
    const TPtr<IServiceRelationRessourceJourDemiPension> demiPension =
        DonnerService<IServiceRelationRessourceJourDemiPension>(base);
    // A new teacher is linked to every day that half board concerns. The table lists those days by
    // index while the link wants the day's row number, hence NumeroDIndice. The link's own number
    // is an output that nothing here uses.
    for (const int32_t indice : base.XiJourDeCycle->IndicesDemiPension()) {
        uint32_t lien = 0;
        demiPension->Creer(cree, TypeGenreRessource::Professeur,
                           base.XiJourDeCycle->NumeroDIndice(indice), lien);
    }
    transaction.Valider();
    ANumeroCree = cree;
}

void TServiceProfesseur::ChangerContraintes(
    uint32_t ANumeroProfesseur, const std::function<void(TypeContraintesProfesseur &)> &AChanger) {
    TBaseViVur &base = *BaseViVur();
    // The teacher is checked before his constraints number is read, and outside the transaction,
    // so a refusal at this point has nothing to undo.
    VerifierArticleModifiable(base.XiProfesseur, ANumeroProfesseur);
    const uint32_t contraintes =
        base.XiProfesseur->GetExistant(ANumeroProfesseur).NumeroContraintes;
    TGardeTransaction transaction(base);
    // Both cases are refused: a teacher with no constraints number, and one whose number names a
    // row that no longer exists. No replacement row is made here.
    if (contraintes == 0 || !base.XiContraintesProfesseur->Existe(contraintes))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    // The constraints row gets its own check, since passing the teacher's check says nothing about
    // the other table.
    VerifierArticleModifiable(base.XiContraintesProfesseur, contraintes);
    ModifierArticle(*base.XiContraintesProfesseur, contraintes, AChanger);
    transaction.Valider();
}

void TServiceProfesseur::ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur,
                                                      bool ATravailEnDemiJournee) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        C.TravailEnDemiJournee = ATravailEnDemiJournee;
    });
}

void TServiceProfesseur::ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur,
                                                  uint32_t AMaxHeuresParJour) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        C.MaxHeuresParJour = AMaxHeuresParJour;
        // A daily limit of 0 sets no ceiling, so the half-day limits are left alone. Otherwise
        // they are pulled down to it, never up: with 6 for the day, a morning limit of 8 becomes 6
        // and an afternoon limit of 4 stays 4. Raising the day later does not bring the 8 back.
        if (AMaxHeuresParJour == 0) return;
        C.MaxHeuresMatin = std::min(C.MaxHeuresMatin, AMaxHeuresParJour);
        C.MaxHeuresApresMidi = std::min(C.MaxHeuresApresMidi, AMaxHeuresParJour);
    });
}

void TServiceProfesseur::ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur,
                                                uint32_t AMaxHeuresMatin) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // Keeps the morning within the day from this side too: with a daily limit of 5, a request
        // for 7 is stored as 5; with a daily limit of 0, the 7 is stored. The caller is not told
        // of the cut.
        C.MaxHeuresMatin = C.MaxHeuresParJour != 0 ? std::min(AMaxHeuresMatin, C.MaxHeuresParJour)
                                                   : AMaxHeuresMatin;
    });
}

void TServiceProfesseur::ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur,
                                                    uint32_t AMaxHeuresApresMidi) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // Same ceiling as for the morning. Each half-day is held to the daily limit separately, so
        // with 6 for the day both may be 6; their sum is not limited.
        C.MaxHeuresApresMidi = C.MaxHeuresParJour != 0
                                   ? std::min(AMaxHeuresApresMidi, C.MaxHeuresParJour)
                                   : AMaxHeuresApresMidi;
    });
}

void TServiceProfesseur::ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur,
                                                     uint32_t AMaxMatinsTravailles) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // Stored as given, as are the three settings that follow; the shortened-day settings
        // further down are instead cut to the grid.
        C.MaxMatinsTravailles = AMaxMatinsTravailles;
    });
}

void TServiceProfesseur::ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur,
                                                         uint32_t AMaxApresMidisTravailles) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        C.MaxApresMidisTravailles = AMaxApresMidisTravailles;
    });
}

void TServiceProfesseur::ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                                     uint32_t AJoursLibresGarantis) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        C.JoursLibresGarantis = AJoursLibresGarantis;
    });
}

void TServiceProfesseur::ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                                         uint32_t ADemiJoursLibresGarantis) {
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        C.DemiJoursLibresGarantis = ADemiJoursLibresGarantis;
    });
}

void TServiceProfesseur::ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur,
                                                    uint32_t AJoursEcourtesMatin) {
    const uint32_t jours = BaseViVur()->ParametresGrille->GetJoursOuvresParCycle();
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // No more shortened days than the cycle has working days: with 5 of them, a request for 8
        // is stored as 5.
        C.JoursEcourtesAuPlusTotGarantis = std::min(AJoursEcourtesMatin, jours);
    });
}

void TServiceProfesseur::ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur,
                                                      uint32_t AHeuresEcourteesMatin) {
    const uint32_t places = BaseViVur()->ParametresGrille->GetPlacesParJour();
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // At least one place of the day must remain: with 10 places, a request for 10 or 12 is
        // stored as 9, and 9 stays 9. The places > 0 test matters because the count is unsigned:
        // with 0 places, places - 1 would wrap round to 4294967295, so the request is stored
        // unchanged instead.
        C.NombreHeuresEcourteesAuPlusTot =
            AHeuresEcourteesMatin >= places && places > 0 ? places - 1 : AHeuresEcourteesMatin;
    });
}

void TServiceProfesseur::ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur,
                                                        uint32_t AJoursEcourtesApresMidi) {
    const uint32_t jours = BaseViVur()->ParametresGrille->GetJoursOuvresParCycle();
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // Same cap by the cycle's working days as for the mornings, on the count for the end of
        // the day.
        C.JoursEcourtesAuPlusTardGarantis = std::min(AJoursEcourtesApresMidi, jours);
    });
}

void TServiceProfesseur::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur,
                                                          uint32_t AHeuresEcourteesApresMidi) {
    const uint32_t places = BaseViVur()->ParametresGrille->GetPlacesParJour();
    ChangerContraintes(ANumeroProfesseur, [&](TypeContraintesProfesseur &C) {
        // Same rule as for the morning hours: at most places - 1, and the request itself when the
        // grid has no places.
        C.NombreHeuresEcourteesAuPlusTard = AHeuresEcourteesApresMidi >= places && places > 0
                                                ? places - 1
                                                : AHeuresEcourteesApresMidi;
    });
}

TPtr<IResultat> TServiceProfesseur::SurTableau(std::span<const uint32_t> AProfesseurs,
                                               TypeOptionOperationTableau AOption,
                                               const std::function<void(uint32_t)> &AElement) {
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatModificationTableauPartielle(false);
    // The walk over the teachers and the use of AOption are left to ParcourirTableau. Both
    // elements passed to it in this class open and commit a transaction of their own for each
    // teacher.
    return ParcourirTableau(AElement, AProfesseurs, AOption, partiel, BaseViVur()->XiProfesseur);
}

void TServiceProfesseur::ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                           const TIntegerDynArray &AIndicesJours) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiProfesseur, ANumeroProfesseur);
    TGardeTransaction transaction(base);
    const TPtr<IServiceRelationRessourceJourDemiPension> demiPension =
        DonnerService<IServiceRelationRessourceJourDemiPension>(base);
    const TCardinalDynArray liens = base.XiRelationRessourceJourDemiPension->RelationsDeRessource(
        ANumeroProfesseur, TypeGenreRessource::Professeur);
    // The old links go before the new ones are made, so the given days replace the former ones
    // rather than add to them; an empty list leaves the teacher with none. One transaction holds
    // both halves, so a failure in between does not cost him his former days.
    if (!liens.isEmpty()) demiPension->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    // A day that half board does not concern is passed over, as the table of days allows it
    // for nobody.
    for (const int32_t indice : AIndicesJours) {
        if (!base.XiJourDeCycle->ConcerneParDemiPension(indice)) continue;
        uint32_t lien = 0;
        demiPension->Creer(ANumeroProfesseur, TypeGenreRessource::Professeur,
                           base.XiJourDeCycle->NumeroDIndice(indice), lien);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceProfesseur::ModifierJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauProfesseurs, const TIntegerDynArray &ATableauIndicesJours,
    TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauProfesseurs, AOption, [&](uint32_t N) {
        ModifierJoursConcernesDemiPension(N, ATableauIndicesJours);
    });
}

void TServiceProfesseur::SubstituerDisciplinesParDisciplineNumeros(
    uint32_t ANumeroProfesseur, std::span<const uint32_t> ANumerosDisciplines,
    std::span<const TypeDuree> AApportsHoraires, bool AMajQuotiteService) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    // The two spans run in parallel, AApportsHoraires[i] being the hours of
    // ANumerosDisciplines[i], so unequal lengths are refused before anything is read by index.
    if (ANumerosDisciplines.size() != AApportsHoraires.size())
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    TXiRelationProfesseurDiscipline &liens = *base.XiRelationProfesseurDiscipline;
    // The row returned is not used: the call stands here for its check that the teacher exists,
    // ahead of any write.
    base.XiProfesseur->GetExistant(ANumeroProfesseur);
    const auto nouvelle = [&](uint32_t ADiscipline) {
        return std::find(ANumerosDisciplines.begin(), ANumerosDisciplines.end(), ADiscipline) !=
               ANumerosDisciplines.end();
    };
    // Rows to remove are gathered first and deleted in one call. A teacher with disciplines 2 and
    // 5 who is given 5 and 9 loses the row of 2, has the row of 5 updated and gains one for 9. An
    // empty list removes them all.
    TCardinalDynArray otees;
    for (const uint32_t r : liens.RelationsDuProfesseur(ANumeroProfesseur))
        if (!nouvelle(liens.GetExistant(r).NumeroDiscipline)) otees.append(r);
    if (!otees.isEmpty()) liens.Supprimer(otees);
    for (size_t i = 0; i < ANumerosDisciplines.size(); ++i) {
        const uint32_t discipline = ANumerosDisciplines[i];
        // Discipline 0 and numbers with no row are passed over in silence, and their hours with
        // them.
        if (discipline == 0 || !base.XiDiscipline->Existe(discipline)) continue;
        const uint32_t existante = liens.NumeroRelation(ANumeroProfesseur, discipline);
        if (existante != 0) {
            // A link already there is changed in place, so it keeps its row number. A discipline
            // given twice also comes through here the second time, and the later hours win.
            ModifierArticle(liens, existante, [&](TypeRelationProfesseurDiscipline &R) {
                R.ApportHoraire = AApportsHoraires[i];
            });
            continue;
        }
        TypeRelationProfesseurDiscipline r = liens.Defaut();
        r.NumeroProfesseur = ANumeroProfesseur;
        r.NumeroDiscipline = discipline;
        r.ApportHoraire = AApportsHoraires[i];
        liens.Creer(r);
    }
    if (AMajQuotiteService) {
        // The total is read back from the table once the links are written, not summed from
        // AApportsHoraires, so hours passed over above do not count.
        double total = 0;
        for (const uint32_t r : liens.RelationsDuProfesseur(ANumeroProfesseur))
            total += liens.GetExistant(r).ApportHoraire.Valeur;
        ModifierArticle(*base.XiProfesseur, ANumeroProfesseur, [&](TypeProfesseur &P) {
            P.QuotiteService = TypeDuree{total};
            // The service done is only ever lowered to the new quota: with a total of 15, a value
            // of 18 becomes 15 and one of 12 stays.
            if (P.QuotiteServiceRendu.Valeur > total) P.QuotiteServiceRendu = P.QuotiteService;
        });
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceProfesseur::SubstituerDisciplinesParDisciplineNumerosTableau(
    std::span<const uint32_t> ANumerosProfesseurs, std::span<const uint32_t> ANumerosDisciplines,
    std::span<const TypeDuree> AApportsHoraires, bool AMajQuotiteService,
    TypeOptionOperationTableau AOption) {
    // Every teacher of the list receives the same disciplines and hours; a mismatch between the
    // two spans is therefore met again for each of them.
    return SurTableau(ANumerosProfesseurs, AOption, [&](uint32_t N) {
        SubstituerDisciplinesParDisciplineNumeros(N, ANumerosDisciplines, AApportsHoraires,
                                                  AMajQuotiteService);
    });
}

// Parameters are left unnamed from here on because none is read: each call throws the same
// translated message whatever it is given.
void TServiceProfesseur::AffecterContraintesInitiales(uint32_t) { Indisponible(); }
void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant) {
    Indisponible();
}
void TServiceProfesseur::ModifierSurModele(uint32_t, TypeProfesseur &, bool) { Indisponible(); }
void TServiceProfesseur::Supprimer(uint32_t) { Indisponible(); }
void TServiceProfesseur::ModifierRemplacantPotentiel(uint32_t, bool) { Indisponible(); }
TPtr<IResultat> TServiceProfesseur::ModifierStatutTableau(std::span<const uint32_t>, uint32_t,
                                                          TypeOptionOperationTableau) {
    Indisponible();
}
TPtr<IResultat> TServiceProfesseur::ModifierVilleNaissanceTableau(std::span<const uint32_t>,
                                                                  uint32_t,
                                                                  TypeOptionOperationTableau) {
    Indisponible();
}
TPtr<IResultat> TServiceProfesseur::ModifierPaysTableau(std::span<const uint32_t>, uint32_t,
                                                        TypeOptionOperationTableau) {
    Indisponible();
}
