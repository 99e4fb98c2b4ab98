# forecast::ets on the same series and origins as forecast_backtest: the
# open days form a series of five a week (the demo's two rest days a week).
# Usage: Rscript forecast_ets.R SERIES.csv PREDICTIONS.csv MASE_SCALE
suppressPackageStartupMessages(library(forecast))
args <- commandArgs(trailingOnly = TRUE)
series <- read.csv(args[1], header = FALSE, col.names = c("day", "revenue"), stringsAsFactors = FALSE)
preds <- read.csv(args[2], stringsAsFactors = FALSE)
scale <- as.numeric(args[3])
preds$ets <- NA_real_
for (origin in unique(preds$origin)) {
  train <- series$revenue[series$day < origin]
  rows <- which(preds$origin == origin)
  fit <- ets(ts(train, frequency = 5))
  preds$ets[rows] <- as.numeric(forecast(fit, h = length(rows))$mean)
}
smape <- function(f, a) 100 * mean(2 * abs(f - a) / (abs(f) + abs(a)))
mase <- function(f, a) mean(abs(f - a)) / scale
cat(sprintf("%-16s sMAPE %5.1f %%  MASE %.3f\n", "R forecast::ets", smape(preds$ets, preds$actual), mase(preds$ets, preds$actual)))
